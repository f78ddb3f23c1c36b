#pragma once

#include "model/framework/Object.h"
#include "model/resources/Resource.h"

namespace zr {

/// A temporary factor on a player's rewards in one currency.
class RewardMultiplier : public Object {
public:
    Resource resource;
    float multiplier = 0;
    /// The last second at which it holds.
    int end_time = 0;

    ZR_CLASS(RewardMultiplier, Object, resource, multiplier, end_time);
};

} // namespace zr
