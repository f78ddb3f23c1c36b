/*
 * Ties the type names that layouts write to the C++ classes of the windows, their dialogs and the
 * nodes inside them. A layout knows a class only by the string booked here, so the class can be
 * renamed freely, while a changed string must change in the layouts too.
 */
#include "windows/Registration.h"

#include "toolkit/layout/mlObjectFactory.h"
#include "windows/abilities/AbilitiesLayer.h"
#include "windows/abilities/AbilityItem.h"
#include "windows/abilities/AbilityItemDragNode.h"
#include "windows/abilities/AbilitySlotNode.h"
#include "windows/abilities/DialogAbilityInfo.h"
#include "windows/abilities/DialogUnlockSlot.h"
#include "windows/achievements/AchievementItemNode.h"
#include "windows/achievements/AchievementsLayer.h"
#include "windows/chest_open/ChestOpeningLayer.h"
#include "windows/common/DialogLayer.h"
#include "windows/common/WidgetBank.h"
#include "windows/consent/GdprWindow.h"
#include "windows/friends/DialogAcceptFriendlyBattle.h"
#include "windows/friends/NotificationFriendlyButton.h"
#include "windows/friends/WindowFriendItem.h"
#include "windows/friends/WindowFriends.h"
#include "windows/heroroom/DialogResetUnitSkills.h"
#include "windows/heroroom/HeroRoomLayer.h"
#include "windows/heroroom/UnitCardNode.h"
#include "windows/rateus/WindowRateUs.h"
#include "windows/settings/DialogChangePlayerName.h"
#include "windows/settings/WindowSettings.h"
#include "windows/shop/ShopLayer.h"
#include "windows/shop/ShopRewardVideoOffer.h"
#include "windows/technologies/DialogTechnologyInfo.h"
#include "windows/technologies/TechnologyItem.h"
#include "windows/technologies/TechnologyWindow.h"

// Has to run before the first layout that uses one of these names is loaded. A new window class
// that layouts create by name needs its line here and its header above.
void registerWindowNodes() {
    mlObjectFactory& factory = mlObjectFactory::shared();
    factory.book<DialogLayer>("dialog_layer");
    // The string need not resemble the class: this one makes the abilities window, and
    // "settings_layer" and "rateus_layer" below make classes called Window.
    factory.book<AbilitiesLayer>("items_layer");
    // This names the type alone. Which ability a card shows comes from the name of the single
    // node, which AbilityItem looks up when it is loaded.
    factory.book<AbilityItem>("ability_item");
    factory.book<AbilityItemDragNode>("ability_item_drag_node");
    // AbilitiesLayer asks for its parts "slot_0", "slot_1" and so on as this class, so those nodes
    // must be of this type in the layout.
    factory.book<AbilitySlotNode>("ability_slot_node");
    factory.book<DialogAbilityInfo>("dialog_ability_info");
    factory.book<DialogUnlockSlot>("dialog_unlock_slot");
    factory.book<AchievementItemNode>("achievement_item");
    factory.book<AchievementsLayer>("achievements_layer");
    factory.book<ChestOpeningLayer>("chest_open_layer");
    factory.book<DialogResetUnitSkills>("dialog_reset_skills");
    factory.book<HeroRoomLayer>("heroroom_layer");
    factory.book<UnitCardNode>("unit_card");
    factory.book<WidgetBank>("widget_bank");
    factory.book<WindowFriends>("window_friends");
    factory.book<WindowFriendItem>("window_friend_item");
    factory.book<NotificationFriendlyButton>("notification_friendly_battle");
    factory.book<DialogAcceptFriendlyBattle>("dialog_accept_friendly_battle");
    factory.book<WindowSettings>("settings_layer");
    factory.book<DialogChangePlayerName>("dialog_change_player_name");
    factory.book<ShopLayer>("shop_layer");
    factory.book<ShopRewardVideoOffer>("rwvideo_offer");
    factory.book<TechnologyWindow>("technology_window");
    factory.book<TechnologyItem>("technology_item");
    factory.book<DialogTechnologyInfo>("dialog_technology_info");
    factory.book<GdprWindow>("gdpr_window");
    factory.book<WindowRateUs>("rateus_layer");
}
