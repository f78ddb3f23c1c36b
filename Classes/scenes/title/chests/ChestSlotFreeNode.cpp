/*
 * Shows the free chest as locked with a countdown or as available, and answers its buttons. Both
 * subscriptions and the first load lead to the same refresh, which works out the state from the
 * time left and then writes it to the layout. No state is stored, so each refresh starts from the
 * model.
 */
#include "scenes/title/chests/ChestSlotFreeNode.h"

#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "core/runtime/Formatters.h"
#include "scenes/title/chests/DialogRunOpenChest.h"
#include "toolkit/nodes/SmartScene.h"
#include "windows/common/Parts.h"

namespace {

const zr::ChestSlotFree& freeSlot() {
    return *USER()->system_chests->chest_free;
}

} // namespace

bool ChestSlotFreeNode::init() {
    _subscriptions.add(MODEL().observerTime, this, &ChestSlotFreeNode::onTimeChanged);
    _subscriptions.add(MODEL().observerChestFreeSlotChanged, this, &ChestSlotFreeNode::onSlotChanged);
    return NodeExt_::init();
}

void ChestSlotFreeNode::onLoaded() {
    NodeExt::onLoaded();
    onSlotChanged();
}

ChestSlotFreeNode::State ChestSlotFreeNode::getCurrentStateSlot() const {
    // Zero time left already counts as available.
    return freeSlot().get_time_left(CURRENT_TIME()) > 0 ? State::locked : State::available;
}

NodeExt::Callback ChestSlotFreeNode::get_callback_by_description(const std::string& description) {
    // The slot is read when the button is pressed, not when the callback is made, so the dialog
    // gets the chest that is there at that moment.
    if (description == "dialog_info") {
        return [this](engine::RefCounted*) {
            getSmartScene()->pushLayer(DialogRunOpenChest::create(DialogRunOpenChest::kFreeChest, freeSlot().data),
                                       false);
        };
    }
    if (description == "open")
        return [](engine::RefCounted*) { BaseController::shared().requestOpenChestFree(); };
    return NodeExt::get_callback_by_description(description);
}

void ChestSlotFreeNode::setState(State state) {
    // Both states' pictures are set whichever state is current, so the right chest is in place
    // when the state switches.
    for (const char* picture : {"state_locked/chest", "state_availabled/chest"})
        setImageAt(this, picture, freeSlot().data->visual.icon_small);
    if (state == State::available) {
        runEvent("set_availabled");
        return;
    }
    // The text is written before the events run, so they start with the new time in place. Each
    // time notice while locked runs both events again.
    setTextAt(this, "state_locked/time", formatTimeDurationShort(freeSlot().get_time_left(CURRENT_TIME())));
    runEvent("set_locked");
    runEvent("time_changed");
}
