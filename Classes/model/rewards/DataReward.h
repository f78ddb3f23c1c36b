#pragma once

#include "model/framework/Object.h"

namespace zr {

class IVisitorDataReward;

/// Describes something that a player receives. Visitors grant it or show it; the kinds are in RewardKinds.h.
class DataReward : public Object {
public:
    static constexpr int kCertain = 100;

    /// The chance of getting it at all. Only currencies, abilities and cards heed it.
    int percent = kCertain;

    /// Whether granting it takes a draw.
    virtual bool is_random() const = 0;
    virtual void accept(IVisitorDataReward* visitor);

    ZR_ABSTRACT_CLASS(DataReward, Object, percent);
};

using Rewards = std::vector<IntrusivePtr<DataReward>>;

} // namespace zr
