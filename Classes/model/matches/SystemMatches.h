#pragma once

#include "model/protocol/CommandBase.h"
#include "model/rewards/DataReward.h"

namespace zr {

class ModelUser;
class RequestFinishBattle;
class RequestStartBattle;

class RewardsListHelper : public Object {
public:
    Rewards rewards;

    ZR_CLASS(RewardsListHelper, Object, rewards);
};

/// The rules of a battle's start and end. It keeps nothing, and is made for each request.
class SystemMatches : public Object {
public:
    void initialize(ModelUser*) {}

    void start_match(const RequestStartBattle* request);
    void finish_match(const RequestFinishBattle* request);

    /// By the player's rating; the area plays no part.
    Rewards get_rewards(const ModelUser* user, int area_index, bool is_winner) const;
    IntrusivePtr<CommandSequence> accept_rewards(ModelUser* user, const RewardsListHelper* list, int area_index,
                                                 int time);

    ZR_CLASS(SystemMatches, Object);
};

/// Told how a battle against a recording ended. Recordings are not rated, so it has nothing to do.
class SystemBotScenarios : public Object {
public:
    void refresh_scenario_rating(const RequestFinishBattle*) {}

    ZR_CLASS(SystemBotScenarios, Object);
};

} // namespace zr
