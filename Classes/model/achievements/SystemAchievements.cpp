/*
 * Tracks which achievement levels a player has claimed and keeps the tallies they are measured by.
 * initialize must come first, as it creates the models and starting counters. Battle reports and
 * other systems raise the tallies, each change pushing a ResponseAchievementTask; the level
 * objects then compute progress from them on demand. A claim pays the current level's gold and
 * moves on to the next level.
 */
#include "model/achievements/SystemAchievements.h"

#include "model/DataStorage.h"
#include "model/achievements/AchievementMessages.h"
#include "model/framework/Containers.h"

#include <cmath>

namespace zr {

namespace {

constexpr int kComplete = AchievementType::kComplete;
/// Where the two counters that only fall begin: longer than any battle.
constexpr int kNoVictoryTime = 86400;

/// Percent of the way from the previous level's target to this one's.
int progress_within(const AchievementType& level, int progress, int previousTarget) {
    const int target = level.get_numeric_value();
    // Equal figures, as two purchase levels have with 1 each, would divide by zero below.
    if (target == previousTarget)
        return progress;
    const long reached = std::lround(static_cast<float>(target) * static_cast<float>(progress) / kComplete);
    return static_cast<int>((reached - previousTarget) * kComplete / (target - previousTarget));
}

} // namespace

void SystemAchievements::initialize(ModelUser*) {
    for (const auto& [key, record] : DataStorage::shared().achievements) {
        models[record.name] = make_intrusive<ModelAchievement>();
        // The model points into the shared storage and does not own the record, so the records
        // must outlive it.
        models[record.name]->data = &record;
    }
    for (const auto& task : AchievementTask::members())
        tasks.int_tasks[task.number] = 0;
    // These must follow the loop, which sets every counter to 0. Left at 0, they would already be
    // below any positive AchievementTypeLessThan target, and it would complete without a victory.
    tasks.int_tasks[AchievementTask::min_time_victory] = kNoVictoryTime;
    tasks.int_tasks[AchievementTask::max_time_victory] = kNoVictoryTime;
}

const AchievementType* SystemAchievements::current_level(const DataAchievement* data) const {
    // The number of claimed levels serves as the index, so once the last is claimed it lies past
    // the end and the result is null. is_finished, can_claim_reward and get_next_reward all rely
    // on that null.
    return entry_or(data->levels, models.at(data->name)->claim_reward_level).get();
}

bool SystemAchievements::is_finished(const DataAchievement* data) const {
    return !current_level(data);
}

bool SystemAchievements::can_claim_reward(const ModelUser* user, const DataAchievement* data) const {
    const AchievementType* level = current_level(data);
    return level && level->get_progress(user) >= kComplete;
}

int SystemAchievements::get_next_reward(const DataAchievement* data) const {
    const AchievementType* level = current_level(data);
    return level ? level->gold_reward : 0;
}

// Counts levels reached, claimed or not. With two levels, the first reached and the second
// halfway, it gives (100 * 1 + 50) / 2 = 75. An achievement without levels skips the loop and
// counts as complete.
int SystemAchievements::get_total_progress(const ModelUser* user, const DataAchievement* data) const {
    const int count = static_cast<int>(data->levels.size());
    // A lone level keeps its own percent, without the rounding in progress_within.
    if (count == 1)
        return data->levels[0]->get_progress(user);
    int previousTarget = 0;
    for (int index = 0; index < count; ++index) {
        const AchievementType& level = *data->levels[index];
        // The first unreached level ends the count, so later levels add nothing even if they are
        // already met.
        if (const int progress = level.get_progress(user); progress < kComplete)
            return (kComplete * index + progress_within(level, progress, previousTarget)) / count;
        previousTarget = level.get_numeric_value();
    }
    return kComplete;
}

void SystemAchievements::claim_reward(const RequestAchievementClaimReward* request) {
    ModelUser* user = request->write_user();
    const IntrusivePtr<ModelAchievement>& model = models.at(request->data->name);
    // The gold has to be read before the level goes up; afterwards get_next_reward would give the
    // next level's gold, or 0 after the last.
    user->system_resources->add_resource(user, Resource::gold, get_next_reward(request->data));
    ++model->claim_reward_level;
    user->push_new<ResponseAchievementChanged>().model = model;
}

void SystemAchievements::inc_task_int(ModelUser* user, AchievementTask task) {
    // A counter not yet in the map starts from 0, so its first increase stores 1.
    set_task_int(user, task, tasks.int_tasks[task] + 1);
}

void SystemAchievements::set_task_int(ModelUser* user, AchievementTask task, int value) {
    tasks.int_tasks[task] = value;
    user->push_new<ResponseAchievementTask>().int_tasks[task] = value;
}

void SystemAchievements::add_task_create_unit_in_battle(const RequestAchievementTaskCreateUnitInBattle* request) {
    // The entry appears at the unit's first report, starting from 0, so the tally holds only units
    // that were reported.
    ++tasks.recruited_units[request->unit_name];
    request->write_user()->push_new<ResponseAchievementTask>().created_unit = request->unit_name;
}

void SystemAchievements::add_task_kill_unit_in_battle(const RequestAchievementTaskKillUnitInBattle* request) {
    ++tasks.killed_units[request->unit_name];
    request->write_user()->push_new<ResponseAchievementTask>().killed_unit = request->unit_name;
}

} // namespace zr
