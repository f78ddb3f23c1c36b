#pragma once

#include "model/rewards/DataReward.h"

namespace zr {

class DataRewardLadderPair : public Object {
public:
    /// The highest rating that this step serves.
    int rating = 0;
    Rewards rewards;

    ZR_CLASS(DataRewardLadderPair, Object, rating, rewards);
};

/// Rewards that depend on the player's rating.
class DataRewardLadder : public Object {
public:
    std::string name;
    std::vector<DataRewardLadderPair> ladder;

    /// Those of the first step that serves the rating, else of the last step.
    Rewards get_rewards_by_rating(int rating) const;

    ZR_CLASS(DataRewardLadder, Object, name, ladder);
};

} // namespace zr
