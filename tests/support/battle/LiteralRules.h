#pragma once

#include "base/Vec2.h"
#include "model/battle/Side.h"
#include "scenes/battle/components/TargetInfo.h"

#include <vector>

class BattleModel;

namespace support {

// The two spatial rules in their plain form, which tries everything. The game's faster forms must give the same.

/// Where the units would stand after one round of pushing, in the order of the unit list.
std::vector<engine::Vec2> literalCollisions(const BattleModel& model, float dt);

struct FoundTargets {
    std::vector<TargetInfo> inAttackRadius;
    std::vector<TargetInfo> inAggrRadius;
};

FoundTargets literalTargets(const BattleModel& model, engine::Vec2 point, float blindRadius, float attackRadius,
                            float aggrRadius, Side side);

} // namespace support
