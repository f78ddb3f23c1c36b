/*
 * Offers the way to unlock that the slot itself asks for, and sends the matching request. Neither
 * way closes the dialog directly: the unlocked slot comes back as a change in the model, and that
 * closes it.
 */
#include "windows/abilities/DialogUnlockSlot.h"

#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "core/runtime/Conversions.h"
#include "model/DataStorage.h"
#include "toolkit/layout/Macros.h"
#include "windows/common/Parts.h"

bool DialogUnlockSlot::init() {
    if (!DialogLayer::init())
        return false;
    _subscriptions.add(MODEL().observerAbilitySlotChanged, this, &DialogUnlockSlot::close);
    xmlLoader::macros::set("unlock_cost", toStr(zr::game_params().unlock_ability_slot_cost));
    return true;
}

NodeExt::Callback DialogUnlockSlot::get_callback_by_description(const std::string& description) {
    if (description == "video")
        return [this](engine::RefCounted*) { showRewardedVideo("slot"); };
    if (description == "gems")
        return [this](engine::RefCounted*) { BaseController::shared().requestUnlockSlot(_index); };
    return DialogLayer::get_callback_by_description(description);
}

// At most one button shows; an action that is neither ads nor gems leaves both hidden.
void DialogUnlockSlot::setIndex(int index) {
    _index = index;
    const zr::UnlockSlotAction action = USER()->system_abilities->slots.at(index)->unlock_slot_action;
    partNamed(this, "button_video").setVisible(action == zr::UnlockSlotAction::ads);
    partNamed(this, "button_gems").setVisible(action == zr::UnlockSlotAction::gems);
}

// The video's path to the unlock: the request goes out from here, not from the button's callback,
// which only starts the video.
void DialogUnlockSlot::reward() {
    BaseController::shared().requestUnlockSlotByRewardedVideo(_index);
}

void DialogUnlockSlot::onVideoStart() {
    _spinner.show(*this);
    _spinner.limitWait();
}
