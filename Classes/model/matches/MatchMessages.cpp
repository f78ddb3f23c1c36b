/*
 * Carries out the battle requests offline. Start and finish pass through run_rule to a
 * SystemMatches made on the spot, which is possible because it holds no state. The double reward
 * and the opponent lookup skip run_rule and build their answers here.
 */
#include "model/matches/MatchMessages.h"

#include "model/framework/Definition.h"
#include "model/framework/Saturated.h"
#include "model/matches/SystemMatches.h"
#include "model/resources/ResourceMessages.h"

namespace zr {

IntrusivePtr<CommandBase> RequestStartBattle::execute() {
    return run_rule(can_execute(), "Cannot start battle", [this](ModelUser*) { SystemMatches().start_match(this); });
}

IntrusivePtr<CommandBase> RequestFinishBattle::execute() {
    return run_rule(can_execute(), "Cannot finish battle", [this](ModelUser*) { SystemMatches().finish_match(this); });
}

IntrusivePtr<CommandBase> RequestDoubleRewardForAdsAds::execute() {
    ModelUser* user = write_user();
    // A negative amount counts as 0, so the request cannot take gold away.
    const int gain = std::max(0, gold);
    user->system_resources->add_resource(user, Resource::gold, gain);
    // For gold = 40 the player receives 40 more and the answer says 80. Doubling a very large
    // amount stops at INT_MAX.
    user->push_new<ResponseDoubleReward>().gold = saturated_sum(gain, gain);
    user->push_change(
        ResponseResourceSource::make(Resource::gold, gain, ResponseResourceSource::MATCH, "double_reward"));
    // Cannot be null here, since push_change above creates the sequence when there is none.
    return user->pending_changes;
}

IntrusivePtr<CommandBase> RequestOpponentUser::execute() {
    auto answer = make_intrusive<ResponseOpponent>();
    // Looks up user_id and leaves opponent_id unread; battle_unical_id stays empty.
    answer->opponent = user_store->get_user(user_id, LockPolicy::READ);
    return answer;
}

ZR_DEFINE_CLASSES(register_match_rules, RewardsListHelper, SystemBotScenarios, SystemMatches, RequestStartBattle,
                  RequestFinishBattle, ResponseChangedUserRating, RequestDoubleRewardForAdsAds, ResponseDoubleReward,
                  RequestOpponentUser, ResponseOpponent, RequestScenario, ResponseScenario, RequestSendScenario,
                  RequestMonitor, ResponseMonitorSelect);

} // namespace zr
