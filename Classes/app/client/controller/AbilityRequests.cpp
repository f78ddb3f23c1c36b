/*
 * Checks each ability action against the player's present state, sends the request and tells the
 * model's observers, so that windows redraw. Buying, selecting, unselecting and consuming follow
 * this pattern, with the local change made only when the rules do not run locally. Unlocking a
 * slot differs: it leaves the player untouched and notifies nobody here, so its effect comes with
 * the answer.
 */
#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "app/client/controller/Spending.h"
#include "app/client/transport/MakeRequest.h"
#include "app/client/transport/RequestManager.h"
#include "model/DataStorage.h"
#include "model/abilities/AbilityMessages.h"
#include "services/analytics/GameAnalyticsWrapper.h"

#include <algorithm>

// The ability window answers a touch at once, so these change the player ahead of the server's answer. Offline the
// rules have made the change by then.

void BaseController::requestBuyAbility(const zr::DataAbility* ability) {
    zr::ModelAbility* held = USER()->system_abilities->find_model(ability);
    // The order matters: canAfford() opens the shop on a shortage, so it is asked last, once the
    // purchase is otherwise possible. A request under way blocks a second touch from buying twice.
    if (_requests->hasRequest() || !held || !canAfford(zr::Resource::gold, ability->cost, "ability_window", kShopGold))
        return;
    _requests->send(make_request_about<zr::RequestAbilityPurchase>(ability), Spinner::no);
    // With 2 in stock, 100 gold and a cost of 30, this leaves 3 and 70. Offline the send has
    // already done so, and repeating it would charge the player again.
    if (!_requests->runsRulesLocally()) {
        ++held->storage_count;
        USER()->system_resources->resources.at(zr::Resource::gold) -= ability->cost;
    }
    _model->observerResourcesChanged.notify();
    _model->observerAbilityChanged.notify();
    reportSpending(zr::Resource::gold, ability->cost, ability->name, GameAnalyticsWrapper::ItemType::ability,
                   ability->name);
}

void BaseController::requestSelectAbility(int slot, const zr::DataAbility* ability) {
    zr::ModelAbilitySlot* place = USER()->system_abilities->find_slot(slot);
    // Only the slot is checked. Other requests under way do not hold a selection back, and an
    // ability already in the slot is replaced without being unselected first.
    if (!place || place->is_locked())
        return;
    if (!_requests->runsRulesLocally())
        place->data = ability;
    _model->observerAbilitySlotChanged.notify();
    const auto request = make_request_about<zr::RequestAbilitySelect>(ability);
    request->slot_index = slot;
    _requests->send(request, Spinner::no);
}

void BaseController::requestUnselectAbility(const zr::DataAbility* ability) {
    const auto& slots = USER()->system_abilities->slots;
    // Finds the first slot that holds the ability; if none does, nothing is sent.
    const auto place = std::ranges::find_if(slots, [&](const auto& slot) { return slot->data == ability; });
    if (place == slots.end())
        return;
    _requests->send(make_request_about<zr::RequestAbilityUnselect>(ability), Spinner::no);
    // The iterator was taken before the send, and offline the answer has been applied since, so it
    // is used only in the online case.
    if (!_requests->runsRulesLocally())
        (*place)->clear();
    _model->observerAbilitySlotChanged.notify();
}

void BaseController::requestConsumeAbility(const zr::DataAbility* ability) {
    zr::ModelAbility* held = USER()->system_abilities->find_model(ability);
    // Keeps the stock from falling below 0 here: with one charge left the first call takes it to 0
    // and the next sends nothing.
    if (!held || held->storage_count <= 0)
        return;
    _requests->send(make_request_about<zr::RequestAbilityConsume>(ability), Spinner::no);
    if (!_requests->runsRulesLocally())
        --held->storage_count;
    _model->observerAbilityChanged.notify();
}

void BaseController::requestUnlockSlot(int slot) {
    const zr::ModelAbilitySlot* place = USER()->system_abilities->find_slot(slot);
    const int cost = zr::game_params().unlock_ability_slot_cost;
    // The silent checks come before canAfford(), so a slot that is missing or already open never
    // leads to the shop.
    if (_requests->hasRequest() || !place || !place->is_locked() ||
        !canAfford(zr::Resource::gems, cost, "ability_window", kShopGems))
        return;
    const auto request = make_request<zr::RequestAbilityUnlockSlot>();
    request->slot_index = slot;
    _requests->send(request, Spinner::no);
    // Reported as soon as the request is sent, without waiting for the answer.
    reportSpending(zr::Resource::gems, cost, "unlock_slot", GameAnalyticsWrapper::ItemType::unlock, "unlock_slot");
}

void BaseController::requestUnlockSlotByRewardedVideo(int slot) {
    const auto request = make_request<zr::RequestAbilityUnlockSlot>();
    request->slot_index = slot;
    _requests->send(request, Spinner::yes);
}
