/*
 * Collects the targets round a point into two lists, one for each radius. `begin` clears them,
 * `consider` and `considerAllEnemies` fill them, and `deliver` sorts them and copies them out.
 * While tracking, the grid is built by the first search that needs it and again when the unit
 * list's revision has changed; in between, reported moves keep it up to date.
 */
#include "scenes/battle/spatial/TargetSearch.h"

#include "scenes/battle/BattleModel.h"
#include "scenes/battle/FieldGeometry.h"
#include "scenes/battle/viewes/Unit.h"

#include <algorithm>

namespace {

constexpr float kCellSize = 192;
/// Against rounding at the very rim of a search.
constexpr float kMargin = 1;

constexpr float squared(float value) {
    return value * value;
}

} // namespace

TargetSearch::TargetSearch(const BattleModel& model) : _model(model), _grid(kCellSize) {}

// Forgets the old grid, because moves made while not tracking may have gone unreported.
void TargetSearch::startTracking() {
    _tracking = true;
    _gridRevision.reset();
}

// An empty revision equals no number, so a grid that was reset counts as outdated.
bool TargetSearch::isGridCurrent() const {
    return _gridRevision == _model._units.getRevision();
}

// With an outdated grid the index may not fit `_candidates`; the next tracked search reads all
// positions afresh anyway.
void TargetSearch::onUnitMoved(std::size_t index) {
    if (!isGridCurrent() || !_candidates[index].unit)
        return;
    Candidate& candidate = _candidates[index];
    candidate.position = candidate.unit->getPosition();
    _grid.place(static_cast<int>(index), candidate.position);
}

void TargetSearch::rebuildGrid() {
    const auto& units = _model._units.items;
    _grid.reset({_model._map.getWidth(), _model._map.getHeight()}, units.size());
    _candidates.assign(units.size(), {});
    _largestRadius = 0;
    for (std::size_t index = 0; index < units.size(); ++index) {
        Unit& unit = *units[index];
        if (!unit.getComponentTargetable())
            continue;
        // Units that cannot be targets are not placed in the grid, so `test` meets no candidate
        // without a unit.
        _candidates[index] = {&unit, unit.getPosition(), unit.getPhisicalRadius()};
        _grid.place(static_cast<int>(index), unit.getPosition());
        _largestRadius = std::max(_largestRadius, unit.getPhisicalRadius());
    }
    _gridRevision = _model._units.getRevision();
}

void TargetSearch::begin(const Query& query) {
    _query = query;
    _inAttackRadius.clear();
    _inAggrRadius.clear();
}

void TargetSearch::consider(Unit& unit) {
    if (unit.getComponentTargetable())
        test({&unit, unit.getPosition(), unit.getPhisicalRadius()});
}

void TargetSearch::considerAllEnemies() {
    const UnitsVector& units = _model._units;
    const auto ownRun = units.ranges.find(_query.side);
    if (ownRun == units.ranges.end())
        return;
    // The searching side's own units stand together in the list, from `first` up to but not
    // including `second`.
    const auto isEnemy = [own = ownRun->second](int index) { return index < own.first || index >= own.second; };

    if (!_tracking) {
        for (int index = 0; index < std::ssize(units.items); ++index) {
            if (isEnemy(index))
                consider(*units.items[index]);
        }
        return;
    }
    if (!isGridCurrent())
        rebuildGrid();
    // Targets count from their rim, hence the largest radius: search radii of 100 and 200 with a
    // largest unit of 40 give 241. The rectangle only preselects; `test` decides.
    const float reach = std::max(_query.attackRadius, _query.aggrRadius) + _largestRadius + kMargin;
    _grid.forEachNear(_query.centre, flattened({reach, reach}), [&](int index) {
        if (isEnemy(index))
            test(_candidates[index]);
    });
}

// With search radii of 100 and 200, a unit of radius 20 at distance 110 is within both limits, 120
// and 220, but is listed for attack only. The blind radius is measured to the unit's centre.
void TargetSearch::test(const Candidate& candidate) {
    const float distanceSquared = weightedDistanceSquared(_query.centre, candidate.position);
    const bool inAttackRadius = distanceSquared <= squared(_query.attackRadius + candidate.radius);
    const bool inAggrRadius = distanceSquared <= squared(_query.aggrRadius + candidate.radius);
    if ((!inAttackRadius && !inAggrRadius) || distanceSquared < squared(_query.blindRadius))
        return;
    const Side side = candidate.unit->getSide();
    if (side != _query.side && side != Side::unknown)
        (inAttackRadius ? _inAttackRadius : _inAggrRadius)
            .push_back({distanceSquared, candidate.unit->getID(), candidate.unit});
}

void TargetSearch::deliver(std::vector<TargetInfo>& attackTargets, std::vector<TargetInfo>& aggrTargets) {
    deliver(_inAttackRadius, attackTargets);
    deliver(_inAggrRadius, aggrTargets);
}

void TargetSearch::deliver(std::vector<Hit>& hits, std::vector<TargetInfo>& targets) {
    // The grid visits its points in no fixed order; sorting makes the result independent of that.
    std::ranges::sort(hits, {}, [](const Hit& hit) { return std::pair(hit.distanceSquared, hit.id); });
    targets.resize(hits.size());
    for (std::size_t i = 0; i < hits.size(); ++i) {
        targets[i].target = hits[i].unit->getComponentTargetable();
        targets[i].unit = hits[i].unit;
        targets[i].distance = std::sqrt(hits[i].distanceSquared);
    }
}
