/*
 * Hands the message classes of RewardMessages.h to `ZR_DEFINE_CLASSES` under one name,
 * `register_reward_messages`.
 */
#include "model/rewards/RewardMessages.h"

#include "model/framework/Definition.h"

namespace zr {

ZR_DEFINE_CLASSES(register_reward_messages, RequestPurchaseNonInappProduct, RequestAddGemsForRewardedVideo,
                  ResponseRewardedVideoResult, ResponseRewards, ResponseChangedNoAds);

} // namespace zr
