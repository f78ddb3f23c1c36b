/*
 * Draws one chest slot in one of four states and sends its buttons to the open dialog or to the
 * controller. Notices of slot changes and of time both end in one refresh, which derives the state
 * from the model and hands it to the drawing code. The index must be set first: until then no slot
 * is found and refreshes do nothing.
 */
#include "scenes/title/chests/ChestSlotNode.h"

#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "core/runtime/Formatters.h"
#include "engine/widgets/Text.h"
#include "scenes/title/chests/DialogRunOpenChest.h"
#include "toolkit/nodes/SmartScene.h"
#include "windows/common/Parts.h"

bool ChestSlotNode::init() {
    _subscriptions.add(MODEL().observerChestSlotChanged, this, &ChestSlotNode::onSlotChanged);
    _subscriptions.add(MODEL().observerTime, this, &ChestSlotNode::onTimeChanged);
    return NodeExt_::init();
}

void ChestSlotNode::setIndex(int index) {
    // Stored before the refresh, which ignores an index other than the stored one.
    _index = index;
    onSlotChanged(index);
}

const zr::ChestSlot* ChestSlotNode::slot() const {
    return USER()->system_chests->find_slot(_index);
}

ChestSlotNode::State ChestSlotNode::getCurrentStateSlot() const {
    // The order matters: a missing slot is ruled out before it is used, and an empty one before
    // its opening is asked about.
    if (!slot())
        return State::locked;
    if (!slot()->has_chest())
        return State::empty;
    // A chest whose opening has not been started is locked, however much time it needs.
    if (!slot()->is_process())
        return State::locked;
    return slot()->get_time_left(CURRENT_TIME()) > 0 ? State::opening : State::opened;
}

NodeExt::Callback ChestSlotNode::get_callback_by_description(const std::string& description) {
    // Both names open the same dialog, which itself chooses what to offer from the state of the
    // slot.
    if (description == "dialog_open" || description == "boost")
        return [this](engine::RefCounted*) { getSmartScene()->pushLayer(DialogRunOpenChest::create(_index), false); };
    if (description == "open")
        return [this](engine::RefCounted*) { BaseController::shared().requestOpenChest(_index); };
    return NodeExt::get_callback_by_description(description);
}

void ChestSlotNode::onSlotChanged(int index) {
    // The notice carries the index of the changed slot, and the other slots' nodes skip it. The
    // null check also guards the drawing code, which uses the slot without asking again.
    if (index == _index && slot())
        setState(getCurrentStateSlot());
}

void ChestSlotNode::setState(State state) {
    const zr::DataChest& chest = *slot()->data;
    switch (state) {
    case State::empty:
        runEvent("set_empty");
        break;
    case State::locked:
        runEvent("set_locked");
        setTextAt(this, "state_locked/time", formatTimeDuration(chest.open_diration));
        setImageAt(this, "state_locked/chest", chest.visual.icon_small);
        break;
    case State::opening:
        runEvent("set_process");
        showOpening();
        setImageAt(this, "state_process/chest", chest.visual.icon_small);
        break;
    case State::opened:
        runEvent("set_opened");
        setImageAt(this, "state_opened/chest", chest.visual.icon_small);
        break;
    }
}

void ChestSlotNode::showOpening() {
    const int timeLeft = slot()->get_time_left(CURRENT_TIME());
    auto& time = partAt<engine::Text>(this, "state_process/time");
    // The event runs only when the visible text changes, so time notices that leave the shortened
    // text the same do not restart it.
    if (const std::string shown = formatTimeDurationShort(timeLeft); time.getString() != shown) {
        time.setString(shown);
        runEvent("time_changed");
    }
    // The cost follows the time left, so it is worked out on each refresh, even when the time text
    // stays the same. The box is fitted afterwards, since the width of the number may have
    // changed.
    setTextAt(this, "state_process/cost/value", toStr(zr::ModelUser::get_cost_of_boost(timeLeft)));
    fitToChildren(partAt(this, "state_process/cost"));
}
