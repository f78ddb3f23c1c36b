/*
 * Hands the concrete reward kinds, the ladder with its steps and the amount range to
 * `ZR_DEFINE_CLASSES`; the abstract `DataReward` is not listed.
 */
#include "model/framework/Definition.h"
#include "model/rewards/DataRewardLadder.h"
#include "model/rewards/RewardKinds.h"

namespace zr {

ZR_DEFINE_CLASSES(register_reward_records, DataRewardAbility, DataRewardByRating, DataRewardChest,
                  DataRewardDoubleScore, DataRewardLadder, DataRewardLadderPair, DataRewardNoAds, DataRewardScore,
                  DataRewardUnitCards, DataRewardUnitsWithLevel, RewardRandomRange);

} // namespace zr
