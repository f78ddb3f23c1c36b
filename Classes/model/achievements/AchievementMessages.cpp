/*
 * Checks and starts the achievement requests: claiming a reward, and reporting a unit created or
 * killed in battle. Each execute passes its can_execute verdict to run_rule with an error text and
 * a call into SystemAchievements. A claim is judged by the player's progress, a report only by
 * whether its unit has a record.
 */
#include "model/achievements/AchievementMessages.h"

#include "model/framework/Definition.h"

namespace zr {

bool RequestAchievementClaimReward::can_execute() const {
    const ModelUser* user = read_user();
    // claim_reward pays without testing progress again, so this is the test that guards the gold.
    return user->system_achievements->can_claim_reward(user, data);
}

IntrusivePtr<CommandBase> RequestAchievementClaimReward::execute() {
    return run_rule(can_execute(), "Cannot claim reward",
                    [this](ModelUser* user) { user->system_achievements->claim_reward(this); });
}

// An unknown name, once in the tally, would make every later look at the turret achievement throw.
bool RequestAchievementTaskCreateUnitInBattle::can_execute() const {
    return DataStorage::shared().units.contains(unit_name);
}

IntrusivePtr<CommandBase> RequestAchievementTaskCreateUnitInBattle::execute() {
    return run_rule(can_execute(), "Cannot execute request",
                    [this](ModelUser* user) { user->system_achievements->add_task_create_unit_in_battle(this); });
}

bool RequestAchievementTaskKillUnitInBattle::can_execute() const {
    // The tally opens an entry for whatever name it is given, so this check keeps it to units that
    // have a record.
    return DataStorage::shared().units.contains(unit_name);
}

IntrusivePtr<CommandBase> RequestAchievementTaskKillUnitInBattle::execute() {
    return run_rule(can_execute(), "Cannot execute request",
                    [this](ModelUser* user) { user->system_achievements->add_task_kill_unit_in_battle(this); });
}

ZR_DEFINE_CLASSES(register_achievement_rules, AchievementsSumaryTasks, ModelAchievement, SystemAchievements,
                  RequestAchievementClaimReward, RequestAchievementTaskCreateUnitInBattle,
                  RequestAchievementTaskKillUnitInBattle, ResponseAchievementChanged, ResponseAchievementTask);

} // namespace zr
