/*
 * Gives each layout file a compile-time path and a typed load operation, both made by one macro
 * line. A struct is named after its folder without the leading core/ini, and a constant after its
 * file in capitals, so core/ini/scenes/battle/hero.xml would be xml::scenesBattle::HERO with
 * load_hero. The operation is a template, so nothing is generated for it until somebody calls it.
 * Nothing here checks that a file exists: a wrong path compiles and shows only when it is loaded.
 */
#pragma once

#include "toolkit/layout/xmlLoader.h"

// The paths of the assets' XML files, a class to a folder. Beside each constant stands its load operation, which
// builds a new tree; `load_layer<ShopLayer>()` gives it only if its root is of that class.

// clang-format off
#define XML_FILE(CONSTANT, name, path) \
    static constexpr const char* CONSTANT = path; \
    template <class T = engine::Node> static IntrusivePtr<T> load_##name() { return xmlLoader::load_node<T>(CONSTANT); }

namespace xml {

// An identifier cannot begin with a digit, hence the underscore. The macro pastes "load_" before
// it, so the operation for 0.xml is spelled load__0. The constants cannot be indexed, so code that
// has an area's number must pick the member itself, and a sixth area needs its own line.
struct areas {
    XML_FILE(_0, _0, "core/ini/areas/0.xml")
    XML_FILE(_1, _1, "core/ini/areas/1.xml")
    XML_FILE(_2, _2, "core/ini/areas/2.xml")
    XML_FILE(_3, _3, "core/ini/areas/3.xml")
    XML_FILE(_4, _4, "core/ini/areas/4.xml")
};

// Runs over the same numbers as areas, but nothing ties the two together: an area added there gets
// no background here by itself. Both sides are plain character pointers, so the compiler does not
// notice when areas::_2 is passed where areasBackgrounds::_2 was meant.
struct areasBackgrounds {
    XML_FILE(_0, _0, "core/ini/areas/backgrounds/0.xml")
    XML_FILE(_1, _1, "core/ini/areas/backgrounds/1.xml")
    XML_FILE(_2, _2, "core/ini/areas/backgrounds/2.xml")
    XML_FILE(_3, _3, "core/ini/areas/backgrounds/3.xml")
    XML_FILE(_4, _4, "core/ini/areas/backgrounds/4.xml")
};

// Only core/ini is dropped from the struct names. These files are under core/dev, so the whole
// folder path goes into the name.
struct coreDevEditor {
    XML_FILE(LAYER_UNITS, layer_units, "core/dev/editor/layer_units.xml")
    XML_FILE(MENU_RIGHT_CLICK, menu_right_click, "core/dev/editor/menu_right_click.xml")
    XML_FILE(SCENE, scene, "core/dev/editor/scene.xml")
};

// This folder is not under core at all, so the name starts with its first folder. The macro adds a
// load operation here as everywhere, and code that needs only the path takes the constant.
struct quarvelData {
    XML_FILE(DATA, data, "quarvel/data/data.xml")
    XML_FILE(EN, en, "quarvel/data/en.xml")
    XML_FILE(RU, ru, "quarvel/data/ru.xml")
};

// On Windows some system headers define "interface" as a macro. The name is used only beside the
// pasting operator, where arguments are not expanded, so the operation is load_interface all the
// same. SCENE and LAYER recur in other structs, so always write the struct with them.
struct scenesBattle {
    XML_FILE(INTERFACE, interface, "core/ini/scenes/battle/interface.xml")
    XML_FILE(LAYER, layer, "core/ini/scenes/battle/layer.xml")
    XML_FILE(SCENE, scene, "core/ini/scenes/battle/scene.xml")
};

// SOLDIER_SIEGETANK also exists in scenesBattleUnits. This one is the file in bullets/, that one
// the file in units/, and a mix-up compiles without a word.
struct scenesBattleBullets {
    XML_FILE(EFFECT_BULLET_SNIPER, effect_bullet_sniper, "core/ini/scenes/battle/bullets/effect_bullet_sniper.xml")
    XML_FILE(EFFECT_BULLET_SPLASH, effect_bullet_splash, "core/ini/scenes/battle/bullets/effect_bullet_splash.xml")
    XML_FILE(HERO_COMMANDER_ROCKET, hero_commander_rocket, "core/ini/scenes/battle/bullets/hero_commander_rocket.xml")
    XML_FILE(HERO_GREGORY_POISON, hero_gregory_poison, "core/ini/scenes/battle/bullets/hero_gregory_poison.xml")
    XML_FILE(SOLDIER_SIEGETANK, soldier_siegetank, "core/ini/scenes/battle/bullets/soldier_siegetank.xml")
    XML_FILE(TURRET_MORTAR_BULLET, turret_mortar_bullet, "core/ini/scenes/battle/bullets/turret_mortar_bullet.xml")
};

// Holds only the files directly in ui/. The constants repeat the file names letter for letter, as
// FORBITTEN_AREA does for forbitten_area.xml, so a renamed file needs a new path, constant and
// operation together, and its callers with them.
struct scenesBattleUi {
    XML_FILE(ABILITY_ICON, ability_icon, "core/ini/scenes/battle/ui/ability_icon.xml")
    XML_FILE(DAMAGED_WIDGET, damaged_widget, "core/ini/scenes/battle/ui/damaged_widget.xml")
    XML_FILE(FORBIDDEN_CROSS, forbidden_cross, "core/ini/scenes/battle/ui/forbidden_cross.xml")
    XML_FILE(FORBITTEN_AREA, forbitten_area, "core/ini/scenes/battle/ui/forbitten_area.xml")
    XML_FILE(GOAL_ARROW, goal_arrow, "core/ini/scenes/battle/ui/goal_arrow.xml")
    XML_FILE(HERO, hero, "core/ini/scenes/battle/ui/hero.xml")
    XML_FILE(HERO_SKILL, hero_skill, "core/ini/scenes/battle/ui/hero_skill.xml")
    XML_FILE(MOVE_MARKER, move_marker, "core/ini/scenes/battle/ui/move_marker.xml")
    XML_FILE(OPPONENT_LEAVE, opponent_leave, "core/ini/scenes/battle/ui/opponent_leave.xml")
    XML_FILE(RECRUITE_UNIT_PROGRESS, recruite_unit_progress, "core/ini/scenes/battle/ui/recruite_unit_progress.xml")
    XML_FILE(SCORE, score, "core/ini/scenes/battle/ui/score.xml")
    XML_FILE(SELECT_UNIT_MARKER, select_unit_marker, "core/ini/scenes/battle/ui/select_unit_marker.xml")
    XML_FILE(TARGET_MARKER, target_marker, "core/ini/scenes/battle/ui/target_marker.xml")
    XML_FILE(TIME_NOTIFICATION, time_notification, "core/ini/scenes/battle/ui/time_notification.xml")
    XML_FILE(WIDGET_ABILITIES, widget_abilities, "core/ini/scenes/battle/ui/widget_abilities.xml")
    XML_FILE(WIDGET_MINIMAP, widget_minimap, "core/ini/scenes/battle/ui/widget_minimap.xml")
    XML_FILE(WIDGET_MINIMAP_MARKER_DAMAGE, widget_minimap_marker_damage, "core/ini/scenes/battle/ui/widget_minimap_marker_damage.xml")
    XML_FILE(WIDGET_NO_CONNECTION, widget_no_connection, "core/ini/scenes/battle/ui/widget_no_connection.xml")
    XML_FILE(WIDGET_VICTORY, widget_victory, "core/ini/scenes/battle/ui/widget_victory.xml")
};

// The structs lie side by side and are not nested, whatever the folders do: this one is reached as
// xml::scenesBattleUiMenuUnit and not through scenesBattleUi.
struct scenesBattleUiMenuUnit {
    XML_FILE(BUTTON, button, "core/ini/scenes/battle/ui/menu_unit/button.xml")
    XML_FILE(MENU, menu, "core/ini/scenes/battle/ui/menu_unit/menu.xml")
    XML_FILE(MENU_TURRET, menu_turret, "core/ini/scenes/battle/ui/menu_unit/menu_turret.xml")
    XML_FILE(STEAM, steam, "core/ini/scenes/battle/ui/menu_unit/steam.xml")
};

// The files are sorted by name, which groups them by their first word: ability, hero, neutral,
// soldier and turret. ABILITY_CAPSULE and HERO_CAPSULE are separate files, and so are
// TURRET_BARRACKS and TURRET_BARRACKS_ROBOTS.
struct scenesBattleUnits {
    XML_FILE(ABILITY_AIRSTRIKE, ability_airstrike, "core/ini/scenes/battle/units/ability_airstrike.xml")
    XML_FILE(ABILITY_CAPSULE, ability_capsule, "core/ini/scenes/battle/units/ability_capsule.xml")
    XML_FILE(ABILITY_DESANT, ability_desant, "core/ini/scenes/battle/units/ability_desant.xml")
    XML_FILE(ABILITY_DYNAMITE, ability_dynamite, "core/ini/scenes/battle/units/ability_dynamite.xml")
    XML_FILE(ABILITY_HELICOPTER, ability_helicopter, "core/ini/scenes/battle/units/ability_helicopter.xml")
    XML_FILE(ABILITY_MINE, ability_mine, "core/ini/scenes/battle/units/ability_mine.xml")
    XML_FILE(ABILITY_TURRET, ability_turret, "core/ini/scenes/battle/units/ability_turret.xml")
    XML_FILE(HERO_CAPSULE, hero_capsule, "core/ini/scenes/battle/units/hero_capsule.xml")
    XML_FILE(HERO_COMMANDER, hero_commander, "core/ini/scenes/battle/units/hero_commander.xml")
    XML_FILE(HERO_ELIZABETH, hero_elizabeth, "core/ini/scenes/battle/units/hero_elizabeth.xml")
    XML_FILE(HERO_GREGORY, hero_gregory, "core/ini/scenes/battle/units/hero_gregory.xml")
    XML_FILE(NEUTRAL_SHAGOHOD, neutral_shagohod, "core/ini/scenes/battle/units/neutral_shagohod.xml")
    XML_FILE(NEUTRAL_SPIDER, neutral_spider, "core/ini/scenes/battle/units/neutral_spider.xml")
    XML_FILE(SOLDIER_GUNNER, soldier_gunner, "core/ini/scenes/battle/units/soldier_gunner.xml")
    XML_FILE(SOLDIER_JETPACK, soldier_jetpack, "core/ini/scenes/battle/units/soldier_jetpack.xml")
    XML_FILE(SOLDIER_MELEE, soldier_melee, "core/ini/scenes/battle/units/soldier_melee.xml")
    XML_FILE(SOLDIER_SCOUT, soldier_scout, "core/ini/scenes/battle/units/soldier_scout.xml")
    XML_FILE(SOLDIER_SIEGETANK, soldier_siegetank, "core/ini/scenes/battle/units/soldier_siegetank.xml")
    XML_FILE(SOLDIER_SNIPER, soldier_sniper, "core/ini/scenes/battle/units/soldier_sniper.xml")
    XML_FILE(SOLDIER_UBERTANK, soldier_ubertank, "core/ini/scenes/battle/units/soldier_ubertank.xml")
    XML_FILE(TURRET_BARRACKS, turret_barracks, "core/ini/scenes/battle/units/turret_barracks.xml")
    XML_FILE(TURRET_BARRACKS_ROBOTS, turret_barracks_robots, "core/ini/scenes/battle/units/turret_barracks_robots.xml")
    XML_FILE(TURRET_GENERATOR, turret_generator, "core/ini/scenes/battle/units/turret_generator.xml")
    XML_FILE(TURRET_GUN, turret_gun, "core/ini/scenes/battle/units/turret_gun.xml")
    XML_FILE(TURRET_MORTAR, turret_mortar, "core/ini/scenes/battle/units/turret_mortar.xml")
    XML_FILE(TURRET_TESLA, turret_tesla, "core/ini/scenes/battle/units/turret_tesla.xml")
};

// A folder with a single file still gets its own struct, so that the name can always be worked out
// from the path.
struct scenesBattleUnitsCamps {
    XML_FILE(CAMP, camp, "core/ini/scenes/battle/units/camps/camp.xml")
};

// CAPTURE_SOLDIER_GUNNER is a file of its own and not the SOLDIER_GUNNER of scenesBattleUnits.
struct scenesBattleUnitsCaptures {
    XML_FILE(CAPTURE_FACTORY_ENERGY, capture_factory_energy, "core/ini/scenes/battle/units/captures/capture_factory_energy.xml")
    XML_FILE(CAPTURE_LEADERSHIP, capture_leadership, "core/ini/scenes/battle/units/captures/capture_leadership.xml")
    XML_FILE(CAPTURE_RADAR, capture_radar, "core/ini/scenes/battle/units/captures/capture_radar.xml")
    XML_FILE(CAPTURE_SOLDIER_GUNNER, capture_soldier_gunner, "core/ini/scenes/battle/units/captures/capture_soldier_gunner.xml")
    XML_FILE(CAPTURE_UNIT_DESANT, capture_unit_desant, "core/ini/scenes/battle/units/captures/capture_unit_desant.xml")
    XML_FILE(CAPTURE_UNIT_TURRET, capture_unit_turret, "core/ini/scenes/battle/units/captures/capture_unit_turret.xml")
};

// The constant keeps the whole file name, even where its first word repeats the folder.
struct scenesBattleUnitsComponents {
    XML_FILE(COMPONENT_ANIMATION_SNIPER, component_animation_sniper, "core/ini/scenes/battle/units/components/component_animation_sniper.xml")
};

// The damage markers are files of their own beside the abilities in scenesBattleUnits. Airstrike,
// dynamite and helicopter have one here, while mine has none, so a marker's path cannot be formed
// from each ability's name.
struct scenesBattleViewes {
    XML_FILE(ABILITY_AIRSTRIKE_BOMB, ability_airstrike_bomb, "core/ini/scenes/battle/viewes/ability_airstrike_bomb.xml")
    XML_FILE(ABILITY_AIRSTRIKE_DAMAGE_MARKER, ability_airstrike_damage_marker, "core/ini/scenes/battle/viewes/ability_airstrike_damage_marker.xml")
    XML_FILE(ABILITY_DYNAMITE_DAMAGE_MARKER, ability_dynamite_damage_marker, "core/ini/scenes/battle/viewes/ability_dynamite_damage_marker.xml")
    XML_FILE(ABILITY_HELICOPTER_DAMAGE_MARKER, ability_helicopter_damage_marker, "core/ini/scenes/battle/viewes/ability_helicopter_damage_marker.xml")
    XML_FILE(BUILD_INDICATOR, build_indicator, "core/ini/scenes/battle/viewes/build_indicator.xml")
    XML_FILE(CAPTURE_INDICATOR, capture_indicator, "core/ini/scenes/battle/viewes/capture_indicator.xml")
    XML_FILE(ENERGY_INCREASE_ANIMATION, energy_increase_animation, "core/ini/scenes/battle/viewes/energy_increase_animation.xml")
    XML_FILE(EXPLOSION_STATIC, explosion_static, "core/ini/scenes/battle/viewes/explosion_static.xml")
    XML_FILE(HEALING_PARTICLES, healing_particles, "core/ini/scenes/battle/viewes/healing_particles.xml")
    XML_FILE(HEALTH_INDICATOR, health_indicator, "core/ini/scenes/battle/viewes/health_indicator.xml")
    XML_FILE(HERO_TELEPORT, hero_teleport, "core/ini/scenes/battle/viewes/hero_teleport.xml")
    XML_FILE(LIGHTING, lighting, "core/ini/scenes/battle/viewes/lighting.xml")
    XML_FILE(POISON_PARTICLES, poison_particles, "core/ini/scenes/battle/viewes/poison_particles.xml")
    XML_FILE(RADAR_RADIUS, radar_radius, "core/ini/scenes/battle/viewes/radar_radius.xml")
    XML_FILE(RADAR_RADIUS_WITH_BLIND, radar_radius_with_blind, "core/ini/scenes/battle/viewes/radar_radius_with_blind.xml")
    XML_FILE(TURRET_SLOT, turret_slot, "core/ini/scenes/battle/viewes/turret_slot.xml")
    XML_FILE(TURRET_SLOT_LIGHT, turret_slot_light, "core/ini/scenes/battle/viewes/turret_slot_light.xml")
};

// Three structs have a sniper: this aim, the unit SOLDIER_SNIPER and the bullet
// EFFECT_BULLET_SNIPER.
struct scenesBattleViewesAim {
    XML_FILE(SNIPER, sniper, "core/ini/scenes/battle/viewes/aim/sniper.xml")
};

// These names are not unit names with an ending added: here it is SIEGE_SHIELD, among the units
// SOLDIER_SIEGETANK. Code that goes from a unit to a shield needs an explicit mapping.
struct scenesBattleViewesShields {
    XML_FILE(CAMP_SHIELD, camp_shield, "core/ini/scenes/battle/viewes/shields/camp_shield.xml")
    XML_FILE(JET_SHIELD, jet_shield, "core/ini/scenes/battle/viewes/shields/jet_shield.xml")
    XML_FILE(SIEGE_SHIELD, siege_shield, "core/ini/scenes/battle/viewes/shields/siege_shield.xml")
    XML_FILE(SOLDIER_SHIELD, soldier_shield, "core/ini/scenes/battle/viewes/shields/soldier_shield.xml")
    XML_FILE(UBER_SHIELD, uber_shield, "core/ini/scenes/battle/viewes/shields/uber_shield.xml")
};

// Not to be confused with windowsSettings, whose main file is windows/settings/layer.xml. This
// path belongs to the battle's own folder.
struct scenesBattleWindows {
    XML_FILE(SETTINGS, settings, "core/ini/scenes/battle/windows/settings.xml")
};

// "template" is a C++ keyword, but here it is only pasted behind "load_", so load_template is an
// ordinary name. The constant is in capitals and meets no keyword either.
struct scenesBattleWindowsResult {
    XML_FILE(DEFEAT, defeat, "core/ini/scenes/battle/windows/result/defeat.xml")
    XML_FILE(PLAYER_INFO, player_info, "core/ini/scenes/battle/windows/result/player_info.xml")
    XML_FILE(REWARD, reward, "core/ini/scenes/battle/windows/result/reward.xml")
    XML_FILE(TEMPLATE, template, "core/ini/scenes/battle/windows/result/template.xml")
    XML_FILE(VICTORY, victory, "core/ini/scenes/battle/windows/result/victory.xml")
};

// Has a layer but no scene file, unlike scenesBattle and scenesTitle, so there is no load_scene
// here.
struct scenesLoader {
    XML_FILE(LAYER, layer, "core/ini/scenes/loader/layer.xml")
};

// An underscore in a folder name becomes a capital letter: search_opponent gives SearchOpponent.
// File names keep theirs.
struct scenesSearchOpponent {
    XML_FILE(DIALOG_NO_ROOMS, dialog_no_rooms, "core/ini/scenes/search_opponent/dialog_no_rooms.xml")
    XML_FILE(SCENE, scene, "core/ini/scenes/search_opponent/scene.xml")
};

// Files from the subfolders banner and chests_slots are in the two structs that follow. CHEATS and
// CHEATS_SEND_LOGS are two layouts, and one does not stand in for the other.
struct scenesTitle {
    XML_FILE(AREA, area, "core/ini/scenes/title/area.xml")
    XML_FILE(CHEATS, cheats, "core/ini/scenes/title/cheats.xml")
    XML_FILE(CHEATS_SEND_LOGS, cheats_send_logs, "core/ini/scenes/title/cheats_send_logs.xml")
    XML_FILE(HERO_VIEW, hero_view, "core/ini/scenes/title/hero_view.xml")
    XML_FILE(LAYER, layer, "core/ini/scenes/title/layer.xml")
    XML_FILE(MAIN_MENU_BUTTON, main_menu_button, "core/ini/scenes/title/main_menu_button.xml")
    XML_FILE(MAIN_MENU_FRIENDS_BUTTON, main_menu_friends_button, "core/ini/scenes/title/main_menu_friends_button.xml")
    XML_FILE(MATCHMAKING_MONITOR, matchmaking_monitor, "core/ini/scenes/title/matchmaking_monitor.xml")
    XML_FILE(NEW_UNIT, new_unit, "core/ini/scenes/title/new_unit.xml")
    XML_FILE(SCENE, scene, "core/ini/scenes/title/scene.xml")
};

// SPECIAL_OFFER_TEMPLATE is an ordinary file of the list, loaded like its neighbours by
// load_special_offer_template.
struct scenesTitleBanner {
    XML_FILE(SPECIAL_OFFER_NO_ADS, special_offer_no_ads, "core/ini/scenes/title/banner/special_offer_no_ads.xml")
    XML_FILE(SPECIAL_OFFER_STARTER_KIT, special_offer_starter_kit, "core/ini/scenes/title/banner/special_offer_starter_kit.xml")
    XML_FILE(SPECIAL_OFFER_TEMPLATE, special_offer_template, "core/ini/scenes/title/banner/special_offer_template.xml")
    XML_FILE(SPECIAL_OFFER_XP_BOOST, special_offer_xp_boost, "core/ini/scenes/title/banner/special_offer_xp_boost.xml")
    XML_FILE(WIDGET_OFFERS, widget_offers, "core/ini/scenes/title/banner/widget_offers.xml")
};

// TEMPLATE occurs in scenesBattleWindowsResult as well, with another path. Since the operations
// share a name too, only the struct in front tells load_template here from the one there.
struct scenesTitleChestsSlots {
    XML_FILE(DIALOG_OPEN, dialog_open, "core/ini/scenes/title/chests_slots/dialog_open.xml")
    XML_FILE(FREE_CHEST, free_chest, "core/ini/scenes/title/chests_slots/free_chest.xml")
    XML_FILE(REWARD_ITEM, reward_item, "core/ini/scenes/title/chests_slots/reward_item.xml")
    XML_FILE(TEMPLATE, template, "core/ini/scenes/title/chests_slots/template.xml")
};

// Inside namespace xml this name hides the standard library from here on, so code added below must
// write ::std. A "using namespace xml" at global scope would make a plain std ambiguous, which is
// why callers should spell out xml::std.
struct std {
    XML_FILE(BANK, bank, "core/ini/std/bank.xml")
    XML_FILE(BUTTON_GREEN, button_green, "core/ini/std/button_green.xml")
    XML_FILE(CHEAT_BUTTON, cheat_button, "core/ini/std/cheat_button.xml")
    XML_FILE(CRITICAL_ERROR, critical_error, "core/ini/std/critical_error.xml")
    XML_FILE(DIALOG, dialog, "core/ini/std/dialog.xml")
    XML_FILE(DIALOG_BROKEN_CONNECTION, dialog_broken_connection, "core/ini/std/dialog_broken_connection.xml")
    XML_FILE(DROP_DOWN_MENU, drop_down_menu, "core/ini/std/drop_down_menu.xml")
    XML_FILE(DROP_DOWN_MENU_ITEM, drop_down_menu_item, "core/ini/std/drop_down_menu_item.xml")
    XML_FILE(EDITOR_BUTTON, editor_button, "core/ini/std/editor_button.xml")
    XML_FILE(EDITOR_BUTTON_SMALL, editor_button_small, "core/ini/std/editor_button_small.xml")
    XML_FILE(MESSAGE_DIALOG, message_dialog, "core/ini/std/message_dialog.xml")
    XML_FILE(RATING, rating, "core/ini/std/rating.xml")
    XML_FILE(SOUNDS, sounds, "core/ini/std/sounds.xml")
    XML_FILE(SPINNER_BIG, spinner_big, "core/ini/std/spinner_big.xml")
    XML_FILE(SPINNER_REQUEST, spinner_request, "core/ini/std/spinner_request.xml")
    XML_FILE(TEXTURES, textures, "core/ini/std/textures.xml")
};

// Unlike the operation's name, the constant stands alone in the macro's body and is expanded
// first. TEXT is a macro in the Windows headers, but one that takes arguments, so without a
// bracket behind it it stays as it is. An object-like macro with the name of any constant would
// replace it.
struct tutorial {
    XML_FILE(CHECK, check, "core/ini/tutorial/check.xml")
    XML_FILE(GAMEPLAY_MOVE_UNIT_HERE, gameplay_move_unit_here, "core/ini/tutorial/gameplay_move_unit_here.xml")
    XML_FILE(HAND, hand, "core/ini/tutorial/hand.xml")
    XML_FILE(HAND_DOUBLE_CLICK, hand_double_click, "core/ini/tutorial/hand_double_click.xml")
    XML_FILE(HIGHLIGHT, highlight, "core/ini/tutorial/highlight.xml")
    XML_FILE(TEXT, text, "core/ini/tutorial/text.xml")
};

// Only the files directly in windows/ are here. Each window with a folder of its own has a struct
// of its own below.
struct windows {
    XML_FILE(GDPR, gdpr, "core/ini/windows/gdpr.xml")
};

// DIALOG_INFO, ITEM and LAYER have namesakes in windowsTechnologies. Code copied from one window
// to the other must change the struct, since the old one still compiles and loads the wrong
// layout.
struct windowsAbilities {
    XML_FILE(DIALOG_INFO, dialog_info, "core/ini/windows/abilities/dialog_info.xml")
    XML_FILE(DIALOG_UNLOCK_SLOT, dialog_unlock_slot, "core/ini/windows/abilities/dialog_unlock_slot.xml")
    XML_FILE(ITEM, item, "core/ini/windows/abilities/item.xml")
    XML_FILE(LAYER, layer, "core/ini/windows/abilities/layer.xml")
    XML_FILE(SHOW_COUNT, show_count, "core/ini/windows/abilities/show_count.xml")
    XML_FILE(SHOW_PURCHASE, show_purchase, "core/ini/windows/abilities/show_purchase.xml")
    XML_FILE(SLOT, slot, "core/ini/windows/abilities/slot.xml")
    XML_FILE(SLOT_UNLOCK_BY_GEMS, slot_unlock_by_gems, "core/ini/windows/abilities/slot_unlock_by_gems.xml")
};

// ITEM_L and ITEM_R are two separate files, so a change to one has to be made in the other by hand
// if both should have it.
struct windowsAchievements {
    XML_FILE(ITEM_L, item_l, "core/ini/windows/achievements/item_l.xml")
    XML_FILE(ITEM_R, item_r, "core/ini/windows/achievements/item_r.xml")
    XML_FILE(LAYER, layer, "core/ini/windows/achievements/layer.xml")
};

// The window's own layer. The DIALOG_OPEN of scenesTitleChestsSlots is a different file, under the
// title scene.
struct windowsChestOpen {
    XML_FILE(LAYER, layer, "core/ini/windows/chest_open/layer.xml")
};

// ITEM_NO_FRIENDS and ITEM_NO_RESULTS are distinct layouts, so the caller has to decide which of
// the two cases it has.
struct windowsFriends {
    XML_FILE(DIALOG_ACCEPT_BATTLE, dialog_accept_battle, "core/ini/windows/friends/dialog_accept_battle.xml")
    XML_FILE(FACEBOOK_CONNECT, facebook_connect, "core/ini/windows/friends/facebook_connect.xml")
    XML_FILE(ITEM_FRIEND, item_friend, "core/ini/windows/friends/item_friend.xml")
    XML_FILE(ITEM_NO_FRIENDS, item_no_friends, "core/ini/windows/friends/item_no_friends.xml")
    XML_FILE(ITEM_NO_RESULTS, item_no_results, "core/ini/windows/friends/item_no_results.xml")
    XML_FILE(ITEM_SEARCH, item_search, "core/ini/windows/friends/item_search.xml")
    XML_FILE(LAYER, layer, "core/ini/windows/friends/layer.xml")
};

// A digit may follow a letter, so TAG_POINT_1 needs no extra underscore, and its operation is
// load_tag_point_1.
struct windowsHeroroom {
    XML_FILE(DIALOG_RESET_SKILLS, dialog_reset_skills, "core/ini/windows/heroroom/dialog_reset_skills.xml")
    XML_FILE(HERO_ICON, hero_icon, "core/ini/windows/heroroom/hero_icon.xml")
    XML_FILE(LAYER, layer, "core/ini/windows/heroroom/layer.xml")
    XML_FILE(SKILL, skill, "core/ini/windows/heroroom/skill.xml")
    XML_FILE(STAT, stat, "core/ini/windows/heroroom/stat.xml")
    XML_FILE(TAG, tag, "core/ini/windows/heroroom/tag.xml")
    XML_FILE(TAG_POINT_1, tag_point_1, "core/ini/windows/heroroom/tag_point_1.xml")
    XML_FILE(TAG_POINT_2, tag_point_2, "core/ini/windows/heroroom/tag_point_2.xml")
};

// The folder is written as one word, rateus, and so only its first letter is capital.
struct windowsRateus {
    XML_FILE(LAYER, layer, "core/ini/windows/rateus/layer.xml")
};

// The player name dialog is loaded by itself; loading LAYER is a separate call with a separate
// tree.
struct windowsSettings {
    XML_FILE(DIALOG_CHANGE_PLAYER_NAME, dialog_change_player_name, "core/ini/windows/settings/dialog_change_player_name.xml")
    XML_FILE(LAYER, layer, "core/ini/windows/settings/layer.xml")
};

// Starter kit and XP boost also appear in scenesTitleBanner as SPECIAL_OFFER_STARTER_KIT and
// SPECIAL_OFFER_XP_BOOST. Those are other files, so a change of an offer's look may concern both
// folders. The longer names that begin with ITEM_CHEST are likewise files of their own and not
// variants chosen at load time.
struct windowsShop {
    XML_FILE(DIALOG_VIDEO_REWARD, dialog_video_reward, "core/ini/windows/shop/dialog_video_reward.xml")
    XML_FILE(ITEM_ALL_HEROES, item_all_heroes, "core/ini/windows/shop/item_all_heroes.xml")
    XML_FILE(ITEM_CHEST, item_chest, "core/ini/windows/shop/item_chest.xml")
    XML_FILE(ITEM_CHEST_ADS, item_chest_ads, "core/ini/windows/shop/item_chest_ads.xml")
    XML_FILE(ITEM_CHEST_KIT_EPIC, item_chest_kit_epic, "core/ini/windows/shop/item_chest_kit_epic.xml")
    XML_FILE(ITEM_CHEST_KIT_RARE, item_chest_kit_rare, "core/ini/windows/shop/item_chest_kit_rare.xml")
    XML_FILE(ITEM_FIGHTER_KIT, item_fighter_kit, "core/ini/windows/shop/item_fighter_kit.xml")
    XML_FILE(ITEM_OFFER, item_offer, "core/ini/windows/shop/item_offer.xml")
    XML_FILE(ITEM_RESOURCE, item_resource, "core/ini/windows/shop/item_resource.xml")
    XML_FILE(ITEM_STARTER_KIT, item_starter_kit, "core/ini/windows/shop/item_starter_kit.xml")
    XML_FILE(ITEM_VETERAN_KIT, item_veteran_kit, "core/ini/windows/shop/item_veteran_kit.xml")
    XML_FILE(ITEM_VIDEO, item_video, "core/ini/windows/shop/item_video.xml")
    XML_FILE(ITEM_XP_BOOST, item_xp_boost, "core/ini/windows/shop/item_xp_boost.xml")
    XML_FILE(LAYER, layer, "core/ini/windows/shop/layer.xml")
};

// BANK is also the name of a file in xml::std. A new struct has to go above the end of the
// namespace, because the macro is undefined right after it to keep its name out of the files that
// include this header.
struct windowsTechnologies {
    XML_FILE(BANK, bank, "core/ini/windows/technologies/bank.xml")
    XML_FILE(BANK_GEARS, bank_gears, "core/ini/windows/technologies/bank_gears.xml")
    XML_FILE(DIALOG_INFO, dialog_info, "core/ini/windows/technologies/dialog_info.xml")
    XML_FILE(ITEM, item, "core/ini/windows/technologies/item.xml")
    XML_FILE(LAYER, layer, "core/ini/windows/technologies/layer.xml")
};

} // namespace xml

#undef XML_FILE
// clang-format on
