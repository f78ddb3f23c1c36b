/*
 * Decides what a touch in the world hits. `canSelectUnit` is the shared test for units: kind,
 * side, then the select box or a circle around the feet. Among squad members the nearest hit wins,
 * while structures, barracks and turret slots go to the first match in the model's order.
 */
#include "scenes/battle/UnitPicking.h"

#include "scenes/battle/BattleModel.h"
#include "scenes/battle/Screen.h"
#include "scenes/battle/components/ComponentBarracks.h"
#include "scenes/battle/components/ComponentNode.h"
#include "scenes/battle/viewes/TurretSlotView.h"
#include "scenes/battle/viewes/Unit.h"

#include <algorithm>
#include <limits>

using engine::Vec2;

namespace {

/// A finger is blunt: this close to a unit's feet it hits, even outside the select box.
constexpr float kFingerReach = 70;

template <class T, class Matches>
T* firstOf(const std::vector<IntrusivePtr<T>>& nodes, const Matches& matches) {
    const auto found = std::ranges::find_if(nodes, [&](const IntrusivePtr<T>& node) { return matches(*node); });
    return found == nodes.end() ? nullptr : found->get();
}

} // namespace

// The box takes its size and anchor from the select node but its place from the unit. With a size
// of 100 x 80, an anchor of (0.5, 0) and the unit at (300, 200), it starts at (250, 200).
engine::Rect selectBoxOf(const Unit& unit) {
    const engine::Node& box = *unit.getComponentNode()->getSelectNode();
    const engine::Size size = box.getContentSize();
    return {unit.getPosition() - Vec2(size.width * box.getAnchor().x, size.height * box.getAnchor().y), size};
}

bool canSelectUnit(const Unit& unit, bool mobile, Vec2 point, float* distance) {
    // Written before any test can return, so the caller gets it for a miss too.
    if (distance)
        *distance = unit.getPosition().distance(point);
    using Kind = zr::UnitKind;
    // Kinds are bit flags, so one mask covers two of them.
    const int kinds = mobile ? Kind::squad | Kind::hero : Kind::turret | Kind::building;
    if (!(unit.getData()->kind & kinds) || unit.getSide() != Side::player)
        return false;
    // Squares are compared, which spares a root: a point off by 60 and 30 gives 4500 <= 4900 and
    // hits, while 60 and 40 give 5200 and need the box.
    return selectBoxOf(unit).contains(point) ||
           unit.getPosition().distanceSquared(point) <= kFingerReach * kFingerReach;
}

Unit* pickNearestMember(const BattleModel& model, Vec2 point) {
    Unit* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (const auto& [id, squad] : model.getSquads()) {
        for (const auto& member : squad) {
            float distance = 0;
            // `canSelectUnit` has to come before the comparison, because it sets `distance`. The
            // strict `<` keeps the earlier member on a tie.
            if (member->getComponentController() && canSelectUnit(*member, true, point, &distance) &&
                distance < least) {
                least = distance;
                nearest = member.get();
            }
        }
    }
    return nearest;
}

std::optional<int> pickNearestSquad(const BattleModel& model, Vec2 point) {
    if (const Unit* member = pickNearestMember(model, point))
        return member->getSquadId();
    return std::nullopt;
}

Unit* pickStructure(const BattleModel& model, Vec2 point) {
    return firstOf(model._units.items,
                   [&](const Unit& unit) { return unit.getSquadId() == 0 && canSelectUnit(unit, false, point); });
}

Unit* pickBarracks(const BattleModel& model, Vec2 point) {
    return firstOf(model._units.items, [&](const Unit& unit) {
        return canSelectUnit(unit, false, point) && unit.findComponent<ComponentBarracks>();
    });
}

TurretSlotView* pickFreeSlot(const BattleModel& model, Vec2 point) {
    return firstOf(model._turretSlots, [&](const TurretSlotView& slot) {
        // The point is brought into the slot's own space first, so the slot's position, scale and
        // rotation count. A touch right on the edge misses.
        return slot.getSide() == Side::player && slot.isActive() &&
               isStrictlyInside(slot.getNodeToParentTransform().inverse().apply(point), slot.getContentSize());
    });
}
