/*
 * Works out collision pushes and target searches with plain loops over all units of a battle. Both
 * functions take the model as const and return their results, so no unit is moved here. Neither
 * uses an index or a cache: collisions go through each pair once, and targets are filtered, split
 * by reach and then sorted.
 */
#include "support/battle/LiteralRules.h"

#include "core/runtime/Geometry.h"
#include "scenes/battle/BattleModel.h"
#include "scenes/battle/FieldGeometry.h"
#include "scenes/battle/viewes/Unit.h"

#include <algorithm>

namespace support {

std::vector<engine::Vec2> literalCollisions(const BattleModel& model, float dt) {
    const auto& units = model._units.items;
    std::vector<engine::Vec2> positions;
    positions.reserve(units.size());
    for (const auto& unit : units)
        positions.push_back(unit->getPosition());
    // Later pairs see the positions that earlier pairs have already shifted, so the order of the
    // units affects the result.
    for (std::size_t i = 0; i < units.size(); ++i) {
        for (std::size_t j = i + 1; j < units.size(); ++j) {
            if (!units[i]->getComponentMove() || !units[j]->getComponentMove())
                continue;
            const float inverse = fast_inv_distance(positions[i], positions[j]);
            // True when the distance is below a third of the summed radii: radii of 30 and 30
            // collide when closer than 20. At a distance of 10 with a `dt` of 0.05, each unit is
            // pushed by about 0.5.
            if (inverse > 1 / ((units[i]->getPhisicalRadius() + units[j]->getPhisicalRadius()) / 3)) {
                const engine::Vec2 push = (positions[j] - positions[i]).normalized() * (inverse * 100 * dt);
                positions[i] -= push;
                positions[j] += push;
            }
        }
    }
    return positions;
}

FoundTargets literalTargets(const BattleModel& model, engine::Vec2 point, float blindRadius, float attackRadius,
                            float aggrRadius, Side side) {
    FoundTargets found;
    for (const auto& unit : model._units.items) {
        const float squared = weightedDistanceSquared(point, unit->getPosition());
        // A unit exactly at the blind radius is kept, and its own radius plays no part in this
        // test.
        if (unit->getSide() == side || !unit->getComponentTargetable() || squared < blindRadius * blindRadius)
            continue;
        // The target's radius extends the reach: 100 with a radius of 20 reaches 120. A unit
        // within both reaches is listed only under attack.
        const float attackReach = attackRadius + unit->getPhisicalRadius();
        const float aggrReach = aggrRadius + unit->getPhisicalRadius();
        const TargetInfo target{unit->getComponentTargetable(), unit.get(), std::sqrt(squared)};
        if (squared <= attackReach * attackReach)
            found.inAttackRadius.push_back(target);
        else if (squared <= aggrReach * aggrReach)
            found.inAggrRadius.push_back(target);
    }
    const auto nearness = [&](const TargetInfo& target) {
        // Equal distances are settled by id, which keeps the order the same whatever the order of
        // the units in the model.
        return std::pair(weightedDistanceSquared(point, target.unit->getPosition()), target.unit->getID());
    };
    std::ranges::sort(found.inAttackRadius, {}, nearness);
    std::ranges::sort(found.inAggrRadius, {}, nearness);
    return found;
}

} // namespace support
