/*
 * Carries out the developer's requests on a player's state: abilities, chests, rating, resources,
 * cards and match rewards. Each execute here first asks can_execute, which puts the player to the
 * store. Simple changes go as a function to run_rule together with the outcome of that check; the
 * others return an error themselves and build their own answer. The match reward request runs the
 * chest removal request as a step of its loop, so the two must keep working together.
 */
#include "model/cheats/CheatRequests.h"

#include "model/chests/ChestMessages.h"
#include "model/framework/Definition.h"
#include "model/framework/Saturated.h"
#include "model/matches/MatchMessages.h"
#include "model/matches/SystemMatches.h"
#include "model/rewards/RewardKinds.h"
#include "model/rewards/RewardMessages.h"

#include <algorithm>

namespace zr {

namespace {

// Appends to what `chests` already holds, so one list can gather the chests of several victories.
// Commands other than ResponseRewards fail the cast and are passed over, and rewards of other
// types are left out.
void collect_chests(const CommandSequence& changes, Rewards& chests) {
    for (const auto& change : changes.commands) {
        if (const auto granted = dynamic_pointer_cast<ResponseRewards>(change)) {
            std::ranges::copy_if(granted->rewards, std::back_inserter(chests),
                                 [](const auto& reward) { return reward->get_type() == DataRewardChest::TYPE; });
        }
    }
}

} // namespace

bool RequestCheat::can_execute() const {
    return user_store->secure_to_use_cheats(read_user());
}

IntrusivePtr<CommandBase> RequestCheatAddAbility::execute() {
    return run_rule(can_execute(), "",
                    [this](ModelUser* user) { user->system_abilities->add_ability(user, ability, count); });
}

IntrusivePtr<CommandBase> RequestCheatAddBotUser::execute() {
    if (!can_execute())
        return error("");
    user_store->query("LOCK TABLES users WRITE, bots WRITE");
    user_store->query("INSERT into bots values(" + std::to_string(user_id) + ")");
    return make_intrusive<ResponseOk>();
}

// With no vacant slot it still answers ResponseOk and changes nothing.
IntrusivePtr<CommandBase> RequestCheatAddChest::execute() {
    if (!can_execute())
        return error("");
    const SystemChests& chests = *write_user()->system_chests;
    const int index = chests.find_empty_slot();
    if (index == SystemChests::kNoSlot)
        return make_intrusive<ResponseOk>();
    auto answer = make_intrusive<ResponseChestSlotChanged>();
    answer->slot_index = index;
    // The answer shares the slot object with the player, so the put below changes both at once.
    answer->slot = chests.slots[index];
    answer->slot->put(chest);
    return answer;
}

IntrusivePtr<CommandBase> RequestCheatAddRating::execute() {
    if (!can_execute())
        return error("");
    ModelUser* user = write_user();
    // The sum stops at 0: a rating of 30 with a count of -50 gives 0, not -20.
    user->set_rating(std::max(0, saturated_sum(user->get_rating(), count)));
    auto answer = make_intrusive<ResponseChangedUserRating>();
    answer->rating = user->get_rating();
    return answer;
}

IntrusivePtr<CommandBase> RequestCheatAddResource::execute() {
    return run_rule(can_execute(), "",
                    [this](ModelUser* user) { user->system_resources->add_resource(user, resource, count); });
}

IntrusivePtr<CommandBase> RequestCheatBoostFreeChest::execute() {
    if (!can_execute())
        return error("");
    auto answer = make_intrusive<ResponseChestFreeSlotChanged>();
    answer->slot = write_user()->system_chests->chest_free;
    // One second before the request, the time left is max(0, -1) = 0, so RequestOpenChestFree
    // passes even at this same request_time.
    answer->slot->time_to_obtain = request_time - 1;
    return answer;
}

// Plays the reward step of a victory `count` times and gathers the chests in one answer. A count
// of 0 or less skips the loop and answers with an empty list.
IntrusivePtr<CommandBase> RequestCheatGetMatchReward::execute() {
    if (!can_execute())
        return error("");
    constexpr int kArea = 1;
    auto answer = make_intrusive<ResponseRewards>();
    answer->chest_data = DataStorage::shared().get<DataChest>("empty");
    for (int victory = 0; victory < count; ++victory) {
        // The slots are emptied before the rewards are drawn and accepted, so chests left by the
        // previous victory don't take up the room.
        clear_chests();
        ModelUser* user = write_user();
        SystemMatches matches;
        RewardsListHelper list;
        list.rewards = matches.get_rewards(user, kArea, true);
        collect_chests(*matches.accept_rewards(user, &list, kArea, request_time), answer->rewards);
    }
    return answer;
}

// The inner request makes its own permission check and finds its player through these copied
// fields, so they must all be set before execute.
IntrusivePtr<CommandBase> RequestCheatGetMatchReward::clear_chests() {
    RequestCheatRemoveChests request;
    request.user_id = user_id;
    request.auth_key = auth_key;
    request.user_store = user_store;
    request.request_time = request_time;
    return request.execute();
}

IntrusivePtr<CommandBase> RequestCheatRemoveAbilities::execute() {
    return run_rule(can_execute(), "", [](ModelUser* user) {
        // The entries stay in the map with a count of 0, and each one is pushed as a change of its
        // own.
        for (const auto& [name, model] : user->system_abilities->models) {
            model->storage_count = 0;
            user->system_abilities->push_change_model(user, model.get());
        }
    });
}

// Vacant slots are skipped, so a change is pushed just for those that held a chest.
IntrusivePtr<CommandBase> RequestCheatRemoveChests::execute() {
    const IntrusivePtr<CommandBase> answer = run_rule(can_execute(), "", [](ModelUser* user) {
        SystemChests& chests = *user->system_chests;
        for (int index = 0; index < std::ssize(chests.slots); ++index) {
            if (chests.slots[index]->has_chest())
                chests.remove_chest(user, index);
        }
    });
    // run_rule may give back a null answer, which becomes a plain ResponseOk here.
    return answer ? answer : IntrusivePtr<CommandBase>(make_intrusive<ResponseOk>());
}

IntrusivePtr<CommandBase> RequestCheatUnitCardAdd::execute() {
    return run_rule(can_execute(), "", [this](ModelUser* user) { user->system_cards->add_cards(user, data, cards); });
}

ZR_DEFINE_CLASSES(register_cheat_requests, RequestCheat, RequestCheatAddAbility, RequestCheatAddBotUser,
                  RequestCheatAddChest, RequestCheatAddRating, RequestCheatAddResource, RequestCheatBoostFreeChest,
                  RequestCheatGetMatchReward, RequestCheatRemoveAbilities, RequestCheatRemoveChests,
                  RequestCheatSendLog, RequestCheatUnitCardAdd);

} // namespace zr
