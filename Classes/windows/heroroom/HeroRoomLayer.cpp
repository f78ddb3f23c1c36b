/*
 * Shows one hero at a time and redraws the whole panel through showHeroState() after taps and
 * model notifications. addSkill() raises a level on the client's card and records all of that
 * card's levels in _training. Since an answer can bring a fresh card, the handlers call
 * restoreTraining() to write the recorded levels back before they draw. disappearance() sends what
 * was recorded and empties the record. A skills reset replaces a hero's record with zeros, so that
 * older levels are not sent after it.
 */
#include "windows/heroroom/HeroRoomLayer.h"

#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Formatters.h"
#include "engine/render/ProgressTimer.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "model/DataStorage.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/layout/Macros.h"
#include "toolkit/properties/Properties.h"
#include "toolkit/widgets/Button.h"
#include "windows/common/Notifier.h"
#include "windows/common/Parts.h"
#include "windows/heroroom/HeroCards.h"
#include "windows/heroroom/UnitCardNode.h"

namespace {

// Skills 0 and 1 are the active ones and 2 is the passive one; skillOf() and showStats() both rely
// on this order.
constexpr int kPassiveSkill = 2;
constexpr int kSkillCount = 3;

const zr::DataSkill& skillOf(const zr::DataUnit& hero, int index) {
    return index < kPassiveSkill ? hero.active_skills.at(index) : hero.passive_skills;
}

// Skills stop one level below the hero limit: with a limit of 10, a skill ends at 9 and its row
// has nine dots.
int topSkillLevel() {
    return zr::game_params().max_level_of_hero - 1;
}

const zr::DataUnit* unitNamed(const std::string& name) {
    return zr::DataStorage::shared().get<zr::DataUnit>(name);
}

// With the prefix "show_hero:", the text "show_hero:abc" gives "abc". A text equal to the prefix
// gives an empty string, which still counts as a match; nullopt means that the prefix is absent.
std::optional<std::string> after(std::string_view prefix, const std::string& text) {
    return text.starts_with(prefix) ? std::optional(text.substr(prefix.size())) : std::nullopt;
}

} // namespace

bool HeroRoomLayer::init() {
    if (!LayerExt::init())
        return false;
    _subscriptions.add(MODEL().observerUnitChanged, this, &HeroRoomLayer::onHeroChanged);
    _subscriptions.add(MODEL().observerSelectedHeroChanged, this, &HeroRoomLayer::onHeroChanged);
    _subscriptions.add(MODEL().observerSkillsReset, this, &HeroRoomLayer::localResetSkills);
    // A purchase in the shop, which opens over the room, replaces every card.
    _subscriptions.add(MODEL().observerUser, this, [this] {
        // restoreTraining() looks the hero up in _training without changing the map, so this
        // loop's iterators stay valid.
        for (const auto& [hero, levels] : _training)
            restoreTraining(hero);
        showHeroState(_shownHero);
    });
    xmlLoader::macros::set("hero_skills_reset_cost", toStr(zr::game_params().hero_skills_reset_cost));
    return true;
}

void HeroRoomLayer::onLoaded() {
    LayerExt::onLoaded();
    // Set first, because showHeroState() and its helpers look up their parts under _center.
    _center = &partAt(this, "content/center");
    // The icons must exist before showHeroState(), which walks through them to place the select
    // button.
    buildHeroesMenu();
    std::string newHero;
    // A newly gained hero is shown in preference to the one selected for battle.
    showHeroState(Notifier::shared().hasNewHero(&newHero) ? unitNamed(newHero) : USER()->selected_hero);
}

void HeroRoomLayer::disappearance(bool forced) {
    // Runs before the base class closes the window. A repeated call sends nothing more, because
    // the first one empties _training.
    requestChangeHeroesSkills();
    LayerExt::disappearance(forced);
}

NodeExt::Callback HeroRoomLayer::get_callback_by_description(const std::string& description) {
    using engine::RefCounted;
    // These callbacks read _shownHero when tapped and not when created, so one button serves
    // whichever hero is on view.
    if (description == "select_hero")
        return [this](RefCounted*) { BaseController::shared().requestHeroSelect(_shownHero); };
    // Must be tested before the plain "upgrade" prefix below, which would match these descriptions
    // too and upgrade the shown hero instead of the named one.
    if (const auto name = after("upgrade_level:", description))
        return [name](RefCounted*) { BaseController::shared().requestUnitUpgradeLevel(unitNamed(*name)); };
    if (description.starts_with("upgrade"))
        return [this](RefCounted*) { BaseController::shared().requestUnitUpgradeLevel(_shownHero); };
    if (description == "reset")
        return [this](RefCounted*) { BaseController::shared().showDialogResetUnitSkills(_shownHero); };
    if (const auto index = after("show_skill_info_", description))
        return [this, index](RefCounted*) { showSkillInfo(strTo<int>(*index)); };
    if (const auto name = after("show_hero:", description)) {
        return [this, name](RefCounted*) {
            // A hero without an entry among the player's cards is ignored, and the current one
            // stays on view.
            if (USER()->system_cards->units.contains(*name))
                showHeroState(unitNamed(*name));
        };
    }
    if (description == "hide_skill_info")
        return [this](RefCounted*) { partNamed(this, "skill_description").setVisible(false); };
    return LayerExt::get_callback_by_description(description);
}

void HeroRoomLayer::buildHeroesMenu() {
    const xmlLoader::BookedDirectory answersCallbacks(this);
    auto& menu = partNamed<engine::ScrollView>(this, "heroes_menu");
    for (const zr::DataUnit* hero : zr::game_params().heroes_order) {
        // All icons share this one macro, so it has to be set anew just before each load.
        xmlLoader::macros::set("hero_name", hero->name);
        menu.addChild(xml::windowsHeroroom::load_hero_icon());
    }
}

void HeroRoomLayer::showHeroState(const zr::DataUnit* hero) {
    const zr::ModelUnit& card = cardOf(hero);
    // A hero still at level 0 keeps its "new" state.
    if (card.level > 0)
        Notifier::shared().markHeroViewed(hero->name);
    // Compared before the two fields are overwritten. The event needs the same hero at a higher
    // level: going from 3 to 4 plays it, while switching from a hero at 3 to another at 5 does
    // not.
    if (hero == _shownHero && card.level > _shownLevel)
        runEvent("on_level_raised");
    _shownHero = hero;
    _shownLevel = card.level;

    showMenu(card);
    partNamed<engine::Text>(_center, "level_value").setString(toStr(card.level));
    setTextAt(_center, "heroname", hero->visual.locale_name->value);
    setTextAt(_center, "skillpoints/value", toStr(card.get_free_skill_points()));
    for (int index = 0; index < std::ssize(card.skills); ++index)
        showSkill(card, index);
    showUpgrade(card);
    // The preview holds figures named after heroes, and the one matching this hero is left
    // visible.
    if (engine::Node* preview = findNodeWithName(_center, "hero_preview")) {
        for (const auto& figure : preview->getChildren())
            figure->setVisible(figure->getName() == hero->name);
    }
    showStats(hero);
}

void HeroRoomLayer::showMenu(const zr::ModelUnit& card) {
    auto& menu = partNamed<engine::ScrollView>(_center, "heroes_menu");
    // The select button is offered on the shown hero's icon alone, and only if that hero is owned
    // and not already selected.
    const bool canSelect = _shownHero != USER()->selected_hero && card.level > 0;
    for (const auto& child : menu.getChildren()) {
        if (auto* icon = dynamic_cast<UnitCardNode*>(child.get())) {
            const bool offersSelect = canSelect && icon->getName() == _shownHero->name;
            icon->runEvent(offersSelect ? "show_button_select" : "hide_button_select");
        }
    }
    // The container takes the size of its icons first; the next line reads that size back as the
    // scroll range.
    fitToChildren(menu.innerContainer());
    menu.setInnerSize(menu.innerContainer().getContentSize());
}

void HeroRoomLayer::showSkill(const zr::ModelUnit& card, int index) {
    engine::Node* row = &partAt(_center, "skill_" + toStr(index));
    const int level = card.skills[index]->level;
    // Dots count from 0, so level 3 lights dots 0, 1 and 2 and leaves the rest off.
    for (int dot = 0; dot < topSkillLevel(); ++dot) {
        partAt(row, "dots/" + toStr(dot) + "/on").setVisible(dot < level);
        partAt(row, "dots/" + toStr(dot) + "/off").setVisible(dot >= level);
    }

    auto& add = partAt<Button>(row, "add");
    // The hero is captured by value and the callback is replaced on each redraw, so a tap trains
    // the hero for whom the row was drawn.
    add.setClickCallback([this, hero = _shownHero, index](engine::RefCounted*) { addSkill(hero, index); });
    add.setEnabled(card.get_free_skill_points() > 0 && level < topSkillLevel());
    xmlLoader::setProperty(&partAt(row, "icon"), "imageN", skillOf(*_shownHero, index).visual.icon_heroroom);
}

void HeroRoomLayer::showUpgrade(const zr::ModelUnit& card) {
    // Of the upgrade button, the OK button and the "unavailable" label, one is visible at a time.
    // A hero at level 0 with enough cards gets the upgrade button and not the label.
    const bool canUpgrade = hasCardsToUpgrade(card);
    partAt(_center, "button_upgrade").setVisible(canUpgrade);
    partAt(_center, "button_ok").setVisible(!canUpgrade && card.level > 0);
    partAt(_center, "label_unavailabled").setVisible(!canUpgrade && card.level == 0);
    partNamed<Button>(_center, "button_reset_skills").setEnabled(card.level > 0);
    if (canUpgrade)
        setTextInRow(_center, "button_upgrade/normal/cost_container/cost", formatFunds(card.get_cost_to_upgrade()));

    // Reads "7/20" below the top level and just "7" at the top, where no next level is left to
    // count towards.
    const std::string needed = isAtTopLevel(card) ? "" : "/" + toStr(card.get_cards_to_next_level());
    setTextAt(_center, "cards/collected", toStr(card.collected_cards) + needed);
    partAt<engine::ProgressTimer>(_center, "cards/progress").setPercentage(collectedPercent(card));
}

void HeroRoomLayer::showStats(const zr::DataUnit* hero) {
    using Parameter = zr::UpgradedTechnologyParameter;
    // The passive skill's bonus is taken at the level on the card, so points trained but not yet
    // sent already count in the stats.
    const auto passive = [hero, level = cardOf(hero).skills.at(kPassiveSkill)->level](Parameter parameter) {
        return hero->passive_skills.get_parameter(parameter, level);
    };
    const float damage = hero->get_damage(USER(), true) + passive(Parameter::damage);
    const float rate = hero->get_attack_rate(USER(), true) + passive(Parameter::attack_rate);
    const std::pair<const char*, std::string> lines[] = {
        {"health/current", formatHealth(hero->get_health(USER(), true) + passive(Parameter::health))},
        {"damage/current", formatAttackDamage(damage)},
        {"dps/current", formatAttackDps(damage / rate)},
        {"attack_rate/current", formatAttackRate(rate)},
        {"range/current",
         formatDistanceMetr(hero->get_attack_radius(USER(), true) + passive(Parameter::attack_radius))},
        {"velocity/current", formatVelocityMetr(hero->get_velocity(USER(), true) + passive(Parameter::velocity))},
    };
    engine::Node* stats = findNodeWithName(_center, "stats");
    for (const auto& [path, value] : lines) {
        // Stats for which the layout has no text are skipped.
        if (auto* text = getNodeByPath<engine::Text>(stats, path))
            text->setString(value);
    }
}

void HeroRoomLayer::showSkillInfo(int index) {
    engine::Node* panel = findNodeWithName(this, "skill_description");
    if (!panel)
        return;
    panel->setVisible(true);

    const zr::DataSkillVisual& visual = skillOf(*_shownHero, index).visual;
    for (const auto& [name, text] : {std::pair{"name", visual.locale_name},
                                     {"desc", visual.locale_desc},
                                     {"desc_1", visual.locale_desc_1},
                                     {"desc_2", visual.locale_desc_2}})
        setTextAt(panel, name, text->value);
    setImageAt(panel, "icon_skill_" + toStr(index), visual.icon_heroroom);
    // Each skill has its own icon node in the panel, so the icons of the other two must be hidden
    // again.
    for (int other = 0; other < kSkillCount; ++other)
        partAt(panel, "icon_skill_" + toStr(other)).setVisible(other == index);
}

void HeroRoomLayer::addSkill(const zr::DataUnit* hero, int index) {
    const zr::ModelUnit& card = cardOf(hero);
    // Checked again although the button is disabled without points, because this method is public
    // and can be called directly.
    if (card.get_free_skill_points() < 1)
        return;
    // The card is const, but it holds its skills by pointer, so the level can be changed in place.
    int& level = card.skills.at(index)->level;
    level = std::min(level + 1, topSkillLevel());

    std::vector<int>& levels = _training[hero];
    // The record holds the levels of all skills, not just the raised one, because
    // restoreTraining() writes them back by index.
    levels.clear();
    for (const auto& skill : card.skills)
        levels.push_back(skill->level);
    showHeroState(hero);
}

void HeroRoomLayer::onHeroChanged(const zr::DataUnit* hero) {
    // Levels go back onto the card before it is drawn. The room then turns to this hero, even if
    // another was on view.
    restoreTraining(hero);
    showHeroState(hero);
}

void HeroRoomLayer::localResetSkills(const zr::DataUnit* hero) {
    // Also without training: closing before the answer would otherwise send the old levels after the reset.
    _training[hero].assign(cardOf(hero).skills.size(), 0);
    // For a hero not on view the zeros are just recorded; they reach its card at the next
    // restoreTraining().
    if (hero == _shownHero)
        onHeroChanged(hero);
}

/// An answer replaces the card with the server's, which lacks the training.
void HeroRoomLayer::restoreTraining(const zr::DataUnit* hero) {
    // A hero without a record keeps the levels its card came with.
    const auto trained = _training.find(hero);
    if (trained == _training.end())
        return;
    for (std::size_t index = 0; index < trained->second.size(); ++index)
        cardOf(hero).skills.at(index)->level = trained->second[index];
}

void HeroRoomLayer::requestChangeHeroesSkills() {
    for (const auto& [hero, levels] : _training) {
        // The request is given just the hero, so the recorded levels must be on the card before it
        // is made.
        restoreTraining(hero);
        BaseController::shared().requestUnitSkillsTrain(hero);
    }
    _training.clear();
}
