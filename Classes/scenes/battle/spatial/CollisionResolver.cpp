/*
 * Copies the position and radius of the mobile units, pushes the copies apart pair by pair, and
 * writes the moved ones back at the end. Each unit takes its turn against those with higher
 * numbers, lowest first. The grid supplies the candidates and is updated as they are pushed.
 */
#include "scenes/battle/spatial/CollisionResolver.h"

#include "core/runtime/Geometry.h"
#include "scenes/battle/BattleModel.h"
#include "scenes/battle/BattleView.h"
#include "scenes/battle/viewes/Unit.h"

#include <algorithm>

using engine::Vec2;

namespace {

constexpr float kCellSize = 96;
/// Two units collide below the sum of their radii over this.
constexpr float kOverlap = 3;
/// Over the distance, this is the speed of a push.
constexpr float kPushStrength = 100;
/// How far a unit may be pushed before its neighbours are looked up again.
constexpr float kDrift = 4;
/// Covers the error of `fast_inv_distance`.
constexpr float kSafety = 1.02f;

} // namespace

CollisionResolver::CollisionResolver() : _grid(kCellSize) {}

void CollisionResolver::resolve(const BattleModel& model, float dt) {
    if (dt == 0)
        return;
    collectMovers(model);
    for (int first = 0; first < std::ssize(_movers); ++first)
        collideWithLater(first, dt);
    for (const Mover& mover : _movers) {
        if (mover.pushed) {
            mover.unit->setPosition(mover.position);
            BattleView::changeZ(mover.unit, 0);
        }
    }
}

// Numbers are places in `_movers`, not in the unit list, whose size is merely an upper bound for
// the grid.
void CollisionResolver::collectMovers(const BattleModel& model) {
    _movers.clear();
    _largestRadius = 0;
    _grid.reset({model._map.getWidth(), model._map.getHeight()}, model._units.items.size());
    for (const auto& unit : model._units.items) {
        if (!unit->getComponentMove())
            continue;
        _grid.place(static_cast<int>(_movers.size()), unit->getPosition());
        _movers.push_back({unit.get(), unit->getPosition(), unit->getPhisicalRadius()});
        _largestRadius = std::max(_largestRadius, unit->getPhisicalRadius());
    }
}

void CollisionResolver::collideWithLater(int first, float dt) {
    Mover& mover = _movers[first];
    // Until the unit has drifted by `kDrift`, no contact lies beyond this: radius 30 and a largest
    // radius of 60 give 90 / 3 * 1.02 + 4 = 34.6.
    const float reach = (mover.radius + _largestRadius) / kOverlap * kSafety + kDrift;
    Vec2 searchedFrom = mover.position;
    findNeighbours(searchedFrom, reach, first);
    while (!_neighbours.empty()) {
        const int second = _neighbours.back();
        _neighbours.pop_back();
        if (!pushApart(mover, _movers[second], dt))
            continue;
        // Later turns must find this unit at its new place. The mover itself is not placed again,
        // since later turns look only at higher numbers.
        _grid.place(second, _movers[second].position);
        if (mover.position.distanceSquared(searchedFrom) > kDrift * kDrift) {
            searchedFrom = mover.position;
            // Starting after `second` keeps pairs from being tried twice, while units newly in
            // reach join in.
            findNeighbours(searchedFrom, reach, second);
        }
    }
}

/// Leaves the lowest number at the back.
void CollisionResolver::findNeighbours(Vec2 centre, float reach, int after) {
    _neighbours.clear();
    _grid.forEachNear(centre, {reach, reach}, [&](int other) {
        if (other > after && _movers[other].position.distanceSquared(centre) <= reach * reach)
            _neighbours.push_back(other);
    });
    std::ranges::sort(_neighbours, std::greater());
}

bool CollisionResolver::pushApart(Mover& a, Mover& b, float dt) {
    const float contact = (a.radius + b.radius) / kOverlap;
    const float nearness = fast_inv_distance(a.position, b.position);
    // Compares inverses, so nearer means larger. Radii of 30 each give a contact of 20; at
    // distance 10 and dt 0.05 both units move by 0.1 * 100 * 0.05 = 0.5, and the distance grows to
    // 11.
    if (contact <= 0 || nearness <= 1 / contact)
        return false;
    const Vec2 push = (b.position - a.position).normalized() * (nearness * kPushStrength * dt);
    a.position -= push;
    b.position += push;
    a.pushed = b.pushed = true;
    return true;
}
