/*
 * Runs the life of a timed chest in a slot: start the countdown, then open it when the time is up,
 * pay gems to finish early, or pay to open it without starting at all. The free chest has its own
 * timer and no slot. Slot methods look the chest up first and give up while a request of whatever
 * kind is pending. Starting schedules a local notification, which a boost takes back.
 */
#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "app/client/controller/Spending.h"
#include "app/client/transport/MakeRequest.h"
#include "app/client/transport/RequestManager.h"
#include "model/chests/ChestMessages.h"
#include "services/analytics/GameAnalyticsWrapper.h"
#include "services/notifications/LocalNotification.h"
#include "toolkit/resources/Localization.h"

namespace {

// One id for the reminder, so removing it before creating another leaves a single chest
// notification pending.
constexpr const char* kChestNotification = "chest";

/// Null unless the slot holds a chest that takes time to open.
zr::ChestSlot* findTimedChest(int index) {
    zr::ChestSlot* slot = USER()->system_chests->find_slot(index);
    return slot && slot->data->open_diration > 0 ? slot : nullptr;
}

template <class Request>
IntrusivePtr<Request> requestAbout(int slot) {
    auto request = make_request<Request>();
    request->slot_index = slot;
    return request;
}

void reportSpeedUp(int cost, const std::string& source, const zr::DataChest* chest) {
    reportSpending(zr::Resource::gems, cost, source, GameAnalyticsWrapper::ItemType::speedup, "chest_" + chest->name);
}

} // namespace

void BaseController::requestOpenChestFree() {
    if (!_requests->hasRequest<zr::RequestOpenChestFree>() &&
        USER()->system_chests->chest_free->get_time_left(CURRENT_TIME()) <= 0)
        _requests->send(make_request<zr::RequestOpenChestFree>(), Spinner::yes);
}

void BaseController::requestRunOpeninigChest(int slot) {
    // An owning pointer, because the slot is still used after the send.
    const IntrusivePtr<zr::ChestSlot> chest = findTimedChest(slot);
    if (_requests->hasRequest() || !chest || USER()->system_chests->is_any_opening(CURRENT_TIME()))
        return;
    _requests->send(requestAbout<zr::RequestRunOpeninigChest>(slot), Spinner::no);
    // Set here and not on the answer, so the observers notified next find the countdown already
    // begun.
    chest->time_start_open = CURRENT_TIME();
    _model->observerChestSlotChanged.notify(slot);

    LocalNotification::remove(kChestNotification);
    // One more than the opening time, so the reminder does not come early: a duration of 3600
    // gives 3601.
    LocalNotification::create(kChestNotification, chest->data->open_diration + 1,
                              Localization::shared().locale("local_notification_title"),
                              Localization::shared().locale("local_notification_chest_ready"));
}

void BaseController::requestOpenChest(int slot) {
    const zr::ChestSlot* chest = findTimedChest(slot);
    // The chest must have been started and its time must have run out; a chest never started goes
    // through `requestFastOpenChest`.
    if (!_requests->hasRequest() && chest && chest->is_process() && chest->get_time_left(CURRENT_TIME()) <= 0)
        _requests->send(requestAbout<zr::RequestOpenChest>(slot), Spinner::yes);
}

void BaseController::requestFastOpenChest(int slot) {
    const zr::ChestSlot* held = findTimedChest(slot);
    if (_requests->hasRequest() || !held || held->is_process())
        return;
    // Taken before the send, since the report below needs the chest's name when the slot may no
    // longer hold it.
    const zr::DataChest* chest = held->data;
    // The chest has not been started, so the price covers its full opening time.
    const int cost = zr::ModelUser::get_cost_of_boost(chest->open_diration);
    if (!canAfford(zr::Resource::gems, cost, "chest_dialog", kShopMain))
        return;
    _requests->send(requestAbout<zr::RequestFastOpenChest>(slot), Spinner::yes);
    reportSpeedUp(cost, "chest_fast_open", chest);
}

void BaseController::requestBoostChest(int slot) {
    const zr::ChestSlot* held = findTimedChest(slot);
    if (_requests->hasRequest() || !held || !held->is_process())
        return;
    const zr::DataChest* chest = held->data;
    // Only the time still left is paid for, unlike a fast opening.
    const int cost = zr::ModelUser::get_cost_of_boost(held->get_time_left(CURRENT_TIME()));
    if (!canAfford(zr::Resource::gems, cost, "chest_dialog", kShopMain))
        return;
    _requests->send(requestAbout<zr::RequestBoostChest>(slot), Spinner::yes);
    // The chest no longer has to be waited for, so its reminder would come too late.
    LocalNotification::remove(kChestNotification);
    reportSpeedUp(cost, "chest_boost", chest);
}
