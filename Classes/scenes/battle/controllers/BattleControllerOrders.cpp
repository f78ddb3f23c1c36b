#include "core/runtime/Exception.h"
#include "scenes/battle/FieldGeometry.h"
#include "scenes/battle/components/ComponentAttack.h"
#include "scenes/battle/components/ComponentController.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/spatial/TargetSearch.h"
#include "scenes/battle/viewes/Unit.h"

#include <algorithm>

using engine::Vec2;

namespace {

/// An order this near to an enemy means the enemy, seen or not.
constexpr float kTargetPickRadius = 50;

constexpr std::size_t kFreePointDirections = 16;
constexpr float kFreePointWidening = 50;
/// What a squad takes up beyond the radius of a member.
constexpr float kSquadMargin = 30;

Unit* findEnemyAt(const UnitsVector& units, Vec2 point, Side side) {
    const auto found = std::ranges::find_if(units.items, [&](const IntrusivePtr<Unit>& unit) {
        return unit->getSide() != side && unit->getComponentTargetable() &&
               unit->getPosition().distance(point) < kTargetPickRadius;
    });
    return found != units.items.end() ? found->get() : nullptr;
}

/// Each member walks the squad's path, shifted to its place in the formation.
void march(const BattleModel::Squad& squad, const pathfinder::Map::Path& path) {
    if (path.size() < 2)
        return;
    const std::vector<Vec2> places = formation(kFormationRadius, squad.size());
    for (std::size_t i = 0; i < squad.size(); ++i) {
        const auto& controller = squad[i]->getComponentController();
        if (!controller || !squad[i]->getComponentMove())
            continue;
        pathfinder::Map::Path shifted = path;
        for (Vec2& point : shifted)
            point += flattened(places[i]);
        controller->move(shifted, true);
    }
}

} // namespace

void BattleController::requestMoveSquads(const SquadIds& squadsIds, Vec2 point) {
    ASSERT(!squadsIds.empty());
    const Side side = _model->getUnitFromSquad(*squadsIds.begin())->getSide();
    const bool own = side == Side::player;
    if (const Unit* enemy = findEnemyAt(_model->_units, point, side)) {
        if (own)
            _model->observerTargetChanged.notify(enemy->getComponentTargetable());
        commandMoveSquadsToTarget(squadsIds, enemy->getID());
        onMoveSquadsToTarget(own, squadsIds, enemy->getID());
    } else {
        commandMoveSquads(squadsIds, point);
        onMoveSquads(own, squadsIds, point);
    }
}

void BattleController::requestMoveSquad(int squadId, Vec2 point) {
    requestMoveSquads({squadId}, point);
}

void BattleController::commandMoveSquads(const SquadIds& squadsIds, Vec2 point) {
    const float spread = kFormationRadius * std::pow(static_cast<float>(squadsIds.size()), 0.25f);
    const std::vector<Vec2> places = formation(spread, squadsIds.size());
    auto place = places.begin();
    for (const int squadId : squadsIds) {
        ASSERT(squadId > 0);
        // It may have died while the order was on its way, or be still in its capsule on this client.
        if (_model->hasSquad(squadId))
            march(_model->getSquad(squadId), _model->_map.buildPath(getSquadPosition(squadId), point + *place++));
    }
}

void BattleController::commandMoveSquadsToTarget(const SquadIds& squadsIds, int targetId) {
    const auto target = _model->getUnit(targetId);
    if (!target)
        return onFailedExecuteCommand();
    _lastTargetUnitId = targetId;
    _lastTargetSquadId = target->getSquadId();
    for (const int squadId : squadsIds) {
        if (!_model->hasSquad(squadId))
            continue;
        for (const auto& member : _model->getSquad(squadId)) {
            if (const auto& controller = member->getComponentController())
                controller->attack(target->getComponentTargetable());
        }
    }
}

void BattleController::requestMoveUnit(ComponentAttack* initiator, Vec2 point) {
    ASSERT(initiator);
    const Unit& unit = initiator->getUnit();
    const bool steeredHere = unit.getSide() == Side::player || (unit.getSide() == Side::neutral && _model->isMaster());
    if (_online && !steeredHere)
        return;
    commandMoveUnit(unit.getID(), point);
    onMoveUnit(unit.getID(), point);
}

void BattleController::commandMoveUnit(int unitId, Vec2 point) {
    const auto unit = _model->getUnit(unitId);
    if (!unit)
        return onFailedExecuteCommand();
    const auto path = _model->_map.buildPath(unit->getPosition(), point);
    if (path.size() >= 2 && unit->getComponentController())
        unit->getComponentController()->move(path, false);
}

void BattleController::standAsideSquad(int squadId, float distance) {
    if (_model->isMaster() && _model->hasSquad(squadId))
        requestMoveSquad(squadId, findFreePointAround(getSquadPosition(squadId), distance));
}

Vec2 BattleController::getSquadPosition(int squadId) const {
    const auto squad = _model->_squads.find(squadId);
    if (squad == _model->_squads.end() || squad->second.empty())
        return {};
    Vec2 sum;
    for (const auto& member : squad->second)
        sum += member->getPosition();
    return sum / static_cast<float>(squad->second.size());
}

Vec2 BattleController::findFreePointAround(Vec2 centre, float radius) const {
    // From a centre on the map, a wider circle than its diagonal lies wholly outside it.
    const float widest = weightedDistance({}, {_model->_map.getWidth(), _model->_map.getHeight()});
    for (; radius <= widest; radius += kFreePointWidening) {
        for (const Vec2 offset : pointsOnCircle(radius, kFreePointDirections)) {
            if (isPointFree(centre + flattened(offset)))
                return centre + flattened(offset);
        }
    }
    return centre;
}

bool BattleController::isPointFree(Vec2 point) const {
    const auto unitCovers = [&](const IntrusivePtr<Unit>& unit) {
        return unit->getSquadId() < 1 && unit->getPosition().distance(point) < unit->getPhisicalRadius();
    };
    const auto squadCovers = [&](const auto& entry) {
        const auto& [squadId, members] = entry;
        return getSquadPosition(squadId).distance(point) < members.front()->getPhisicalRadius() + kSquadMargin;
    };
    return !_model->_map.pointInAnyPolygon(point) && std::ranges::none_of(_model->_units.items, unitCovers) &&
           std::ranges::none_of(_model->_squads, squadCovers);
}

void BattleController::getTargetsInRadius(Vec2 point, float blindRadius, float attackRadius, float aggrRadius,
                                          std::vector<TargetInfo>& attackTargets, std::vector<TargetInfo>& aggrTargets,
                                          Side side, bool useLastOrder) {
    _targetSearch->begin({point, blindRadius, attackRadius, aggrRadius, side});
    if (useLastOrder)
        considerLastOrderedTarget();
    if (!_targetSearch->hasFound())
        _targetSearch->considerAllEnemies();
    _targetSearch->deliver(attackTargets, aggrTargets);
}

void BattleController::considerLastOrderedTarget() {
    if (_lastTargetSquadId > 0) {
        const auto squad = _model->_squads.find(_lastTargetSquadId);
        if (squad == _model->_squads.end()) {
            _lastTargetSquadId = -1;
            return;
        }
        for (const auto& member : squad->second)
            _targetSearch->consider(*member);
    } else if (_lastTargetUnitId > 0) {
        if (const auto unit = _model->getUnit(_lastTargetUnitId))
            _targetSearch->consider(*unit);
        else
            _lastTargetUnitId = -1;
    }
}

std::vector<Unit*> BattleController::getUnitsInRadius(Vec2 point, float radius, Side side) const {
    std::vector<Unit*> units;
    for (const auto& [squadId, members] : _model->_squads) {
        if (members.empty() || members.front()->getSide() != side ||
            !checkDistance(point, members.front()->getPosition(), radius))
            continue;
        for (const auto& member : members)
            units.push_back(member.get());
    }
    return units;
}

bool BattleController::checkDistance(Vec2 a, Vec2 b, float radius, float minimum, float extra, float* distance) {
    const float squared = weightedDistanceSquared(a, b);
    if (distance)
        *distance = std::sqrt(squared);
    return squared >= minimum * minimum && squared <= (radius + extra) * (radius + extra);
}
