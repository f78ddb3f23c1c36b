#pragma once

#include "model/achievements/AchievementTask.h"
#include "model/achievements/DataAchievement.h"

namespace zr {

class RequestAchievementClaimReward;
class RequestAchievementTaskCreateUnitInBattle;
class RequestAchievementTaskKillUnitInBattle;

class ModelAchievement : public Object {
public:
    const DataAchievement* data = nullptr;
    /// The number of levels claimed, and so the index of the current one.
    int claim_reward_level = 0;

    ZR_CLASS(ModelAchievement, Object, data, claim_reward_level);
};

/// The tallies that achievements measure.
class AchievementsSumaryTasks : public Object {
public:
    std::map<std::string, int> recruited_units;
    std::map<std::string, int> killed_units;
    std::map<AchievementTask, int> int_tasks;
    bool last_match_winner = false;

    ZR_CLASS(AchievementsSumaryTasks, Object, recruited_units, killed_units, int_tasks, last_match_winner);
};

/// A player's way through the achievements. One without a model throws std::out_of_range.
class SystemAchievements : public Object {
public:
    std::map<std::string, IntrusivePtr<ModelAchievement>> models;
    AchievementsSumaryTasks tasks;

    void initialize(ModelUser* user);

    bool is_finished(const DataAchievement* data) const;
    bool can_claim_reward(const ModelUser* user, const DataAchievement* data) const;
    /// Gold; 0 once every level is claimed.
    int get_next_reward(const DataAchievement* data) const;
    /// Percent, with an equal share for each level.
    int get_total_progress(const ModelUser* user, const DataAchievement* data) const;

    void claim_reward(const RequestAchievementClaimReward* request);
    void inc_task_int(ModelUser* user, AchievementTask task);
    void set_task_int(ModelUser* user, AchievementTask task, int value);
    void add_task_create_unit_in_battle(const RequestAchievementTaskCreateUnitInBattle* request);
    void add_task_kill_unit_in_battle(const RequestAchievementTaskKillUnitInBattle* request);

    ZR_CLASS(SystemAchievements, Object, models, tasks);

private:
    const AchievementType* current_level(const DataAchievement* data) const;
};

} // namespace zr
