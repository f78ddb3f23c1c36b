/*
 * Takes the first step that reaches the rating, so the steps must be stored in ascending order:
 * with 100 and 200, a rating of 101 gets the second.
 */
#include "model/rewards/DataRewardLadder.h"

namespace zr {

Rewards DataRewardLadder::get_rewards_by_rating(int rating) const {
    for (const DataRewardLadderPair& step : ladder) {
        if (step.rating >= rating)
            return step.rewards;
    }
    return ladder.empty() ? Rewards() : ladder.back().rewards;
}

} // namespace zr
