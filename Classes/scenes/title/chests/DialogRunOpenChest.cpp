/*
 * Runs the dialog of one chest, either from a numbered slot or the free one. Creation picks the
 * chest, sets the macros, loads the layout and only then subscribes to the model. Loading fills in
 * the reward lines, while time notices keep the buttons, cost and countdown current. Buttons only
 * send requests to the controller; the dialog reacts to the result when the model reports a change
 * of its slot.
 */
#include "scenes/title/chests/DialogRunOpenChest.h"

#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "core/runtime/Formatters.h"
#include "engine/widgets/Text.h"
#include "model/general/DataLocale.h"
#include "scenes/title/chests/ChestPreview.h"
#include "toolkit/layout/LayoutPaths.h"
#include "windows/common/Parts.h"

namespace {

const zr::SystemChests& chests() {
    return *USER()->system_chests;
}

} // namespace

IntrusivePtr<DialogRunOpenChest> DialogRunOpenChest::create(int index, const zr::DataChest* chest) {
    const auto dialog = make_intrusive<DialogRunOpenChest>();
    // A failed init gives an empty pointer, so callers never receive a half-made dialog.
    return dialog->init(index, chest) ? dialog : nullptr;
}

bool DialogRunOpenChest::init(int index, const zr::DataChest* chest) {
    _index = index;
    // A given chest wins over the slot's. The free chest's index is -1 and must not reach the slot
    // lookup, so for it a missing chest stays null and init fails below.
    _chest = chest || index == kFreeChest ? chest : chests().slots.at(index)->data;
    if (!_chest)
        return false;
    // The macros have to be in place before the base init, which is given the layout that uses
    // them.
    xmlLoader::macros::set("chest_name", _chest->visual.locale_name->value);
    xmlLoader::macros::set("chest_icon", _chest->visual.icon_big);
    xmlLoader::macros::set("chest_data_name", _chest->name);
    if (!DialogLayer::init(xml::scenesTitleChestsSlots::DIALOG_OPEN, nullptr))
        return false;
    _subscriptions.add(MODEL().observerTime, this, &DialogRunOpenChest::onTimeChanged);
    _subscriptions.add(MODEL().observerChestSlotChanged, this, &DialogRunOpenChest::onSlotChanged);
    // Fills in the buttons and times at once, without waiting for the next time notice.
    onTimeChanged(CURRENT_TIME());
    return true;
}

// The layout has a line for everything; those that this chest does not give are taken out.
void DialogRunOpenChest::onLoaded() {
    DialogLayer::onLoaded();
    const ChestPreview preview(*_chest);
    for (const char* rowName : {"rewards_1", "rewards_2", "rewards_3"}) {
        engine::Node& row = partNamed(this, rowName);
        // Lines are removed from the row during the loop, so it walks a separate Children object
        // made from the row's list.
        for (const auto& line : Children(row.getChildren())) {
            // The name of a line is the key into the amounts, so a new line in the layout stays
            // only if the preview has an entry under that very name.
            if (const auto amount = preview.amounts.find(line->getName()); amount != preview.amounts.end()) {
                setTextAt(line.get(), "value", amount->second);
                fitToChildren(*line);
            } else {
                line->removeFromParent();
            }
        }
        // Comes after the loop, when the remaining lines have their final sizes.
        fitToChildren(row);
    }
}

bool DialogRunOpenChest::setProperty(const std::string& keyword, const std::string& value) {
    if (keyword != "auto_close")
        return NodeExt::setProperty(keyword, value);
    // The one setting decides two things: whether the back key is handled, and whether a change of
    // the slot closes the dialog while a chest is still in it.
    _autoClose = strTo<bool>(value);
    setDispatchKeyBack(_autoClose);
    return true;
}

NodeExt::Callback DialogRunOpenChest::get_callback_by_description(const std::string& description) {
    if (description == "open")
        return [this](engine::RefCounted*) { open(); };
    if (description == "open_now")
        return [this](engine::RefCounted*) { openNow(); };
    return DialogLayer::get_callback_by_description(description);
}

void DialogRunOpenChest::open() {
    if (_index == kFreeChest)
        BaseController::shared().requestOpenChestFree();
    else
        BaseController::shared().requestRunOpeninigChest(_index);
}

void DialogRunOpenChest::openNow() {
    // The free chest has no paid opening, and -1 would not be a valid slot to look up.
    if (_index == kFreeChest)
        return;
    // An opening that runs is boosted; a chest that has not been started is opened outright. These
    // are separate requests.
    if (chests().slots.at(_index)->is_process())
        BaseController::shared().requestBoostChest(_index);
    else
        BaseController::shared().requestFastOpenChest(_index);
}

void DialogRunOpenChest::onTimeChanged(int time) {
    if (_index == kFreeChest)
        showFreeChest(time);
    else
        showSlot(time);
}

void DialogRunOpenChest::onSlotChanged(int index) {
    if (index != _index)
        return;
    // With auto close off, a change that leaves a chest in the slot only redraws: starting the
    // opening swaps the "open" button for "open_now" and shows the watch. An emptied slot closes
    // the dialog in either case.
    if (!_autoClose && chests().slots.at(_index)->has_chest()) {
        onTimeChanged(CURRENT_TIME());
        return;
    }
    // It leaves looking as it did, and only once.
    _subscriptions.clear();
    disappearance(true);
}

void DialogRunOpenChest::showSlot(int time) {
    xmlLoader::macros::set("duration", toStr(_chest->open_diration));
    const zr::ChestSlot& slot = *chests().slots.at(_index);
    const bool started = slot.is_process();
    // The plain start is offered only when no chest is opening, neither this one nor another.
    // Otherwise "open_now" takes its place, so exactly one of the two buttons is visible.
    const bool onlyForGems = started || chests().is_any_opening(time);
    partNamed(this, "open").setVisible(!onlyForGems);
    partNamed(this, "open_now").setVisible(onlyForGems);
    partNamed(this, "watch").setVisible(started);
    partNamed(this, "duration_container").setVisible(!started);

    // The cost is based on the time left for a started chest and on the full duration for one not
    // started. With 3600 seconds in all and 600 left, a started chest is priced for 600.
    const int seconds = started ? slot.get_time_left(time) : _chest->open_diration;
    showCost(seconds);
    if (started)
        showTimeLeft(seconds);
    else
        partNamed<engine::Text>(this, "duration").setString(formatTimeDuration(seconds));
}

void DialogRunOpenChest::showFreeChest(int time) {
    // At zero or below, the "open" button replaces the watch; the paid button and the duration
    // stay hidden throughout.
    const int timeLeft = chests().chest_free->get_time_left(time);
    partNamed(this, "open").setVisible(timeLeft <= 0);
    partNamed(this, "open_now").setVisible(false);
    partNamed(this, "watch").setVisible(timeLeft > 0);
    partNamed(this, "duration").setVisible(false);
    runEvent("show_as_free_chest");
    showTimeLeft(timeLeft);
}

void DialogRunOpenChest::showTimeLeft(int seconds) {
    setTextAt(&partNamed(this, "watch"), "time", formatTimeDurationShort(seconds));
    runEvent("time_changed");
}

void DialogRunOpenChest::showCost(int seconds) {
    // The cost sits inside the "open_now" button, so it is written there even while that button is
    // hidden.
    engine::Node& cost = partAt(&partNamed(this, "open_now"), "normal/cost");
    setTextAt(&cost, "value", toStr(zr::ModelUser::get_cost_of_boost(seconds)));
    fitToChildren(cost);
}
