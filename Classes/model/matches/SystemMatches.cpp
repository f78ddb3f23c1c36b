/*
 * Applies a battle's start and end to the player and queues the answers. The start takes the
 * rating stake through ModelUser. The end credits a victory first, then grants rewards, locks the
 * borrowed ability slots again, updates the achievement counters and reports the rating. A
 * friendly battle leaves this path early, with an empty chest as its answer.
 */
#include "model/matches/SystemMatches.h"

#include "model/DataStorage.h"
#include "model/abilities/AbilityMessages.h"
#include "model/achievements/AchievementMessages.h"
#include "model/matches/MatchMessages.h"
#include "model/resources/ResourceMessages.h"
#include "model/rewards/RewardAcceptor.h"
#include "model/rewards/RewardMessages.h"

namespace zr {

namespace {

using Task = AchievementTask;

// Slots that are locked by default stay open for one battle only. Those already locked are passed
// over and cause no answer; the others are emptied as they lock. It runs after defeats too, but
// not after friendly battles.
void relock_slots(ModelUser* user) {
    SystemAbilities& abilities = *user->system_abilities;
    for (int index = 0; index < std::ssize(abilities.slots); ++index) {
        ModelAbilitySlot* slot = abilities.slots[index].get();
        if (!slot->locked_by_default || slot->locked)
            continue;
        slot->locked = true;
        slot->clear();
        abilities.push_change_slot(user, slot, index);
    }
}

void count_battle(std::map<Task, int>& counters, const RequestFinishBattle& battle) {
    if (!battle.is_winner) {
        // A defeat ends the streak and leaves the other counters alone: after three wins the value
        // goes from 3 to 0, and the next win makes it 1.
        counters[Task::win_times_in_row] = 0;
        return;
    }
    counters[Task::min_time_victory] = std::min(counters[Task::min_time_victory], battle.time);
    // Despite its name this one is a minimum too: the least time that was left at a victory.
    if (battle.left_time > 0)
        counters[Task::max_time_victory] = std::min(counters[Task::max_time_victory], battle.left_time);
    ++counters[Task::win_times_in_row];
    if (battle.has_radar)
        ++counters[Task::win_times_with_radar];
}

// Sends the four battle counters whether or not they changed. A counter the map lacks is inserted
// as 0 by the lookup.
void push_battle_counters(ModelUser* user) {
    auto& answer = user->push_new<ResponseAchievementTask>();
    for (const Task task :
         {Task::min_time_victory, Task::max_time_victory, Task::win_times_in_row, Task::win_times_with_radar})
        answer.int_tasks[task] = user->system_achievements->tasks.int_tasks[task];
}

} // namespace

void SystemMatches::start_match(const RequestStartBattle* request) {
    ModelUser* user = request->write_user();
    user->on_start_battle(request->area_index, request->is_friendly);
    // Sent for unrated battles too, where the rating is unchanged.
    user->push_new<ResponseChangedUserRating>().rating = user->get_rating();
}

void SystemMatches::finish_match(const RequestFinishBattle* request) {
    ModelUser* user = request->write_user();
    // Must precede get_rewards, which picks by the current rating: a player who started a rated
    // battle at 90 stands at 80 during it and is rewarded at 110 after winning.
    if (request->is_winner)
        user->on_victory(request->area_index, request->is_friendly);
    if (request->is_friendly) {
        // No rewards, locking, counters or rating answer follow. The win itself was already
        // counted in the profile by on_victory.
        user->push_new<ResponseRewards>().chest_data = DataStorage::shared().get<DataChest>("empty");
        return;
    }

    RewardsListHelper list;
    list.rewards = get_rewards(user, request->area_index, request->is_winner);
    const auto granted = accept_rewards(user, &list, request->area_index, request->request_time);
    // Appends the granted answers one by one, so they keep their order and stand beside the others
    // instead of in a nested sequence.
    for (const auto& answer : granted->commands)
        user->push_change(answer);
    relock_slots(user);

    AchievementsSumaryTasks& tasks = user->system_achievements->tasks;
    // Area 0 does not count for achievements, just as it does not count for the rating.
    if (request->area_index > 0)
        count_battle(tasks.int_tasks, *request);
    tasks.last_match_winner = request->is_winner;
    // -1, the default of the request, means that no recording was played.
    if (request->scenario_id != -1)
        SystemBotScenarios().refresh_scenario_rating(request);

    user->push_new<ResponseChangedUserRating>().rating = user->get_rating();
    push_battle_counters(user);
}

Rewards SystemMatches::get_rewards(const ModelUser* user, int, bool is_winner) const {
    const auto* ladder = DataStorage::shared().get<DataRewardLadder>(is_winner ? "on_victory" : "on_defeat");
    return ladder->get_rewards_by_rating(user->get_rating());
}

IntrusivePtr<CommandSequence> SystemMatches::accept_rewards(ModelUser* user, const RewardsListHelper* list,
                                                            int area_index, int time) {
    RewardAcceptor acceptor;
    // The acceptor is given the player and time, then the source, and only then the rewards. Its
    // changes are returned, not queued; finish_match does that.
    acceptor.initialize(user, nullptr, time);
    acceptor.set_earned(ResponseResourceSource::MATCH, std::to_string(area_index));
    acceptor.grant(list->rewards);
    return acceptor.get_changes();
}

} // namespace zr
