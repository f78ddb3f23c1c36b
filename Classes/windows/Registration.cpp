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
#include "windows/heroroom/DialogResetUnitSkills.h"
#include "windows/heroroom/HeroRoomLayer.h"
#include "windows/heroroom/UnitCardNode.h"
#include "windows/rateus/WindowRateUs.h"

void registerWindowNodes() {
    mlObjectFactory& factory = mlObjectFactory::shared();
    factory.book<DialogLayer>("dialog_layer");
    factory.book<AbilitiesLayer>("items_layer");
    factory.book<AbilityItem>("ability_item");
    factory.book<AbilityItemDragNode>("ability_item_drag_node");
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
    factory.book<GdprWindow>("gdpr_window");
    factory.book<WindowRateUs>("rateus_layer");
}
