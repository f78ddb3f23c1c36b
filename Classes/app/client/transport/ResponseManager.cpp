/*
 * Applies an answer to the model. `RequestManager::apply` has the answer accept this visitor,
 * which leads to the `visit` for its type. The methods that alter parts of the player do nothing
 * while there is no player, and write their change before notifying, so that observers read the
 * new state. Parts that other code reads without a test go through `isWhole` first. `_origin`
 * matters where a change adds to what is there: local rules have already acted on this same
 * player, so repeating it would count twice.
 */
#include "app/client/transport/ResponseManager.h"

#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "app/client/UpdateManager.h"
#include "app/client/transport/PlayerChecks.h"
#include "core/device/AppHelper.h"
#include "model/Messages.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/GameAnalyticsWrapper.h"

#include <algorithm>

namespace {

// These two give false, and change nothing, for an incomplete change.

template <class Entry>
bool storeByName(std::map<std::string, IntrusivePtr<Entry>>& entries, const IntrusivePtr<Entry>& entry) {
    // Also proves that `data` is set, which the key below is read from.
    if (!isWhole(entry.get()))
        return false;
    entries[entry->data->name] = entry;
    return true;
}

// The index comes from the answer and is checked at both ends: with three slots, 0 to 2 pass,
// while -1 and 3 are refused.
template <class Slot>
bool replaceSlot(std::vector<IntrusivePtr<Slot>>& slots, int index, const IntrusivePtr<Slot>& slot) {
    if (!isWhole(slot.get()) || index < 0 || index >= std::ssize(slots))
        return false;
    slots[index] = slot;
    return true;
}

// An incomplete opponent leaves the previous one in the model. The test has to precede
// `addMissingEntries`, which reads the systems without checking them.
void takeOpponent(Model& model, const IntrusivePtr<zr::ModelUser>& opponent) {
    if (!isWhole(opponent.get()))
        return;
    addMissingEntries(*opponent);
    model.setOpponent(opponent);
}

// Removing takes out the first match and ignores an id that is not listed: {4, 7} without {7, 9}
// leaves {4}.
void changeIds(std::vector<int>& list, const std::vector<int>& ids, bool removed) {
    for (const int id : ids) {
        if (!removed)
            list.push_back(id);
        else if (const auto found = std::ranges::find(list, id); found != list.end())
            list.erase(found);
    }
}

} // namespace

// Read from the model at each call, since a `ResponseUser` can replace the player. It is null
// until there is one.
zr::ModelUser* ResponseManager::user() const {
    return _model.user.get();
}

void ResponseManager::visit(zr::ResponseOk*) {
    _model.observerOk.notify();
}

void ResponseManager::visit(zr::ResponseError* response) {
    // Only an initialized player gets the error screen. In either case both observers are
    // notified, so code that is still loading or registering can react for itself.
    if (user() && user()->initialized)
        BaseController::shared().onCriticalError(response->error);
    _model.observerError.notify();
    _model.observerRefusal.notify();
}

void ResponseManager::visit(zr::ResponseUpdateVersion*) {
    BaseController::shared().showMessage("dialog_need_update_client_text", "dialog_need_update_client_button",
                                         AppHelper::openStorePage);
}

void ResponseManager::visit(zr::ResponseRegistration* response) {
    // The credentials are stored before anyone is notified, so a request sent by an observer is
    // stamped with the new ones.
    AppHelper::setUserId(response->user_id);
    AppHelper::setAuthKey(response->auth_key);
    _model.observerRegistration.notify();
    BaseController::shared().getUpdateManager().changeModelTime();
}

// There are three outcomes. A whole player is completed and replaces the model's. An incomplete
// but initialized one is reported as an error, with no notification. A null or uninitialized one
// leaves the model as it was, yet observers are notified, so they must look at the model to learn
// whether a player exists.
void ResponseManager::visit(zr::ResponseUser* response) {
    if (isWhole(response->user.get())) {
        addMissingEntries(*response->user);
        _model.user = response->user;
    } else if (response->user && response->user->initialized) {
        // The account exists, so this must not pass for a missing player and have another registered.
        BaseController::shared().onCriticalError("server_error");
        return;
    }
    _model.observerUser.notify();
    BaseController::shared().getUpdateManager().changeModelTime();
}

// Observers are notified even when the opponent was refused, and get the response itself to judge
// by.
void ResponseManager::visit(zr::ResponseOpponent* response) {
    takeOpponent(_model, response->opponent);
    _model.observerOpponent.notify(response);
}

void ResponseManager::visit(zr::ResponseScenario* response) {
    takeOpponent(_model, response->opponent);
    _model.observerScenario.notify(response);
}

void ResponseManager::visit(zr::ResponseResourcesChanged* response) {
    if (!user())
        return;
    // The count is the new total, not a difference: 100 gold and a response of 80 leave 80.
    user()->system_resources->resources[response->resource] = response->count;
    _model.observerResourcesChanged.notify();
}

// Reports to analytics only; the balance itself is changed by `ResponseResourcesChanged`.
void ResponseManager::visit(zr::ResponseResourceSource* response) {
    if (!user())
        return;
    const std::string& currency = response->resource.str();
    GameAnalyticsWrapper::balanceSource(currency, response->count, response->source, response->item_type);
    Analytics::currency_gain(currency, response->count, response->source, user()->get_current_availabled_area());
}

void ResponseManager::visit(zr::ResponseChangedAbility* response) {
    // Observers are notified only if the entry was whole and has been stored.
    if (user() && storeByName(user()->system_abilities->models, response->model))
        _model.observerAbilityChanged.notify();
}

void ResponseManager::visit(zr::ResponseChangedAbilitySlot* response) {
    if (user() && replaceSlot(user()->system_abilities->slots, response->slot_index, response->model))
        _model.observerAbilitySlotChanged.notify();
}

void ResponseManager::visit(zr::ResponseChangedModelUnit* response) {
    if (user() && storeByName(user()->system_cards->units, response->model))
        _model.observerUnitChanged.notify(response->model->data);
}

// A hero that is not among the player's cards is ignored, so the selection always has a card
// behind it when it changes here.
void ResponseManager::visit(zr::ResponseChangedSelectedHero* response) {
    if (!user() || !response->selected_hero || !user()->system_cards->find_card(response->selected_hero))
        return;
    user()->selected_hero = response->selected_hero;
    _model.observerSelectedHeroChanged.notify(response->selected_hero);
}

void ResponseManager::visit(zr::ResponseChestSlotChanged* response) {
    if (user() && replaceSlot(user()->system_chests->slots, response->slot_index, response->slot))
        _model.observerChestSlotChanged.notify(response->slot_index);
}

void ResponseManager::visit(zr::ResponseChestFreeSlotChanged* response) {
    if (!user() || !isWhole(response->slot.get()))
        return;
    user()->system_chests->chest_free = response->slot;
    _model.observerChestFreeSlotChanged.notify();
}

void ResponseManager::visit(zr::ResponseRewards* response) {
    if (!user())
        return;
    // The chest window needs a chest that is not the "empty" record and at least one reward.
    // Observers below get the rewards either way, even an empty list.
    if (response->chest_data && response->chest_data->name != "empty" && !response->rewards.empty())
        BaseController::shared().openWindowOpenChest(response->chest_data, response->rewards);
    _model.observerRewards.notify(response->rewards);
}

void ResponseManager::visit(zr::ResponseChangedTechnology* response) {
    if (user() && storeByName(user()->system_technologies->technologies, response->model))
        _model.observerTechnologyChanged.notify(response->model->data);
}

void ResponseManager::visit(zr::ResponseAchievementChanged* response) {
    if (user() && storeByName(user()->system_achievements->models, response->model))
        _model.observerAchievementChanged.notify();
}

// The `int_tasks` values are totals and overwrite, while each named unit adds one. Under local
// rules the player's own counters have already moved: a kill that took 4 to 5 would become 6 if it
// were added again here.
void ResponseManager::visit(zr::ResponseAchievementTask* response) {
    if (!user() || _origin == Origin::localRules)
        return;
    zr::AchievementsSumaryTasks& tasks = user()->system_achievements->tasks;
    for (const auto& [task, value] : response->int_tasks)
        tasks.int_tasks[task] = value;
    if (!response->created_unit.empty())
        ++tasks.recruited_units[response->created_unit];
    if (!response->killed_unit.empty())
        ++tasks.killed_units[response->killed_unit];
}

void ResponseManager::visit(zr::ResponseChangedUserRating* response) {
    if (!user())
        return;
    user()->set_rating(response->rating);
    _model.observerRatingChanged.notify();
}

void ResponseManager::visit(zr::ResponseChangedPlayerName* response) {
    if (!user())
        return;
    user()->profile->name = response->name;
    // Cleared together with the name, since the flag describes the name it replaces.
    user()->profile->is_base_name = false;
    _model.observerPlayerNameChanged.notify();
}

void ResponseManager::visit(zr::ResponseLinkFacebook* response) {
    if (!user())
        return;
    // A failed link keeps the old id, but observers still learn the result.
    if (response->result)
        user()->profile->facebook_id = response->facebook_id;
    _model.observerLinkSocial.notify(response->result);
}

// No observer is notified, so a screen that depends on the flag has to read it again.
void ResponseManager::visit(zr::ResponseChangedNoAds* response) {
    if (user())
        user()->no_ads_purchased = response->value;
}

void ResponseManager::visit(zr::ResponseRewardedVideoResult* response) {
    if (!user())
        return;
    // Every timer is stored, but only the gems video opens the reward dialog.
    user()->timers[response->timer] = response->time;
    if (response->timer == zr::UserTimers::reward_video_gems)
        BaseController::shared().showDialogVideoAdsReward(response->amount);
}

void ResponseManager::visit(zr::ResponseDoubleReward* response) {
    _model.observerDoubleReward.notify(response->gold);
}

void ResponseManager::visit(zr::ResponseFriendsListChanged* response) {
    if (!user())
        return;
    // Local rules have already edited these lists, and appending again would enter an id twice.
    // The notifications below are needed for both origins.
    if (_origin == Origin::server) {
        zr::ModelFriendsList& friends = *user()->system_friends->friends;
        changeIds(friends.list, response->new_friends, response->removed);
        changeIds(friends.blocked, response->new_blocked, response->removed);
    }
    _model.observerFriendsListChanged.notify();
    if (response->removed)
        _model.observerFriendsChanged.notify();
}

void ResponseManager::visit(zr::ResponseStatus* response) {
    // Stored even when the id is 0, so that a status without a battle overwrites an earlier
    // invitation. Only an id above 0 is announced.
    _model.setFriendlyBattleInfo(response->in_friend_battles_player_id, response->in_friend_battles_time);
    if (response->in_friend_battles_player_id > 0)
        _model.observerStatus.notify();
}

void ResponseManager::visit(zr::ResponseFriendlyBattle* response) {
    _model.observerFriendlyBattle.notify(response->friend_id, response->canceled, response->blocked);
}

void ResponseManager::visit(zr::ResponseWaitFriendlyBattle* response) {
    _model.observerWaitFriendlyBattle.notify(response->answer);
}

void ResponseManager::visit(zr::ResponseAcceptBattle* response) {
    _model.observerAcceptBattle.notify(response->battle_request_exist);
}

void ResponseManager::visit(zr::ResponseUserProfiles* response) {
    for (const auto& [id, profile] : response->profiles) {
        // Null profiles are skipped so that none enters the cache. The rest are stamped with the
        // model's clock, which was already set from this answer if it carried a time, and
        // observers are notified once after the whole batch.
        if (!profile)
            continue;
        profile->received_time = _model.current_time();
        _model.addProfile(id, profile);
    }
    _model.observerProfiles.notify();
}

// The results are cached as already stale; the rows that show them fetch them again.
void ResponseManager::visit(zr::ResponseSearchProfiles* response) {
    // Nulls are erased from the response, not merely skipped, because the observers receive the
    // same map.
    std::erase_if(response->profiles, [](const auto& entry) { return !entry.second; });
    for (const auto& [id, profile] : response->profiles)
        _model.addProfile(id, profile);
    _model.observerSearchProfiles.notify(response);
}

void ResponseManager::visit(zr::ResponseMonitorSelect* response) {
    _model.observerMonitor.notify(response);
}
