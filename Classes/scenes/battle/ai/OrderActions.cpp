/*
 * Turns met conditions into orders for the AI's squads. A condition is handed to the matching
 * visit(), which either remembers its squads for act() to use or gives the order at once from the
 * target, attacker or strike it found. Squads are picked by their first member through
 * ownSquads(), and the order then goes to whole squads, by a move request to the battle or through
 * the controller of each member.
 */
#include "scenes/battle/ai/OrderActions.h"

#include "core/runtime/Exception.h"
#include "core/runtime/Geometry.h"
#include "core/runtime/Random.h"
#include "scenes/battle/ai/AiQueries.h"
#include "scenes/battle/ai/CombatConditions.h"
#include "scenes/battle/ai/CountConditions.h"
#include "scenes/battle/components/ComponentController.h"

using engine::Vec2;

namespace {

// Iterates over a copy of the squad, so an order that alters the squad's membership cannot disturb
// the loop. Members without a controller are passed over.
void orderEachMember(const BattleController& battle, const ai::SquadIds& squads,
                     const std::function<void(ComponentController&)>& order) {
    for (const int id : squads) {
        for (const auto& member : BattleModel::Squad(battle.getModel().getSquad(id))) {
            if (member->getComponentController())
                order(*member->getComponentController());
        }
    }
}

// The side is tested first, so the caller's test sees only the AI's own leaders.
ai::SquadIds ownSquads(const BattleController& battle, const ai::UnitTest& test) {
    return ai::squadsLedBy(battle, [&](const Unit& leader) { return leader.getSide() == ai::kSide && test(leader); });
}

} // namespace

void AiSquadsAction::visit(const AiConditionHasUnits& condition) {
    remember(condition.getSquads());
}
void AiSquadsAction::visit(const AiConditionHasUnitsOnPoint& condition) {
    remember(condition.getSquads());
}
void AiSquadsAction::visit(const AiConditionHasUnitsOn& condition) {
    remember(condition.getSquads());
}

// If both goals are given, "to_unit" wins, because act() looks at the point only when the goal's
// name is empty.
void AiActionSendUnitTo::set(const std::string& key, const std::string& value) {
    if (key == "unit")
        _unitName = value;
    else if (key == "to_unit")
        _goalName = value;
    else if (key == "to_point")
        _goalPoint = strToPoint(value);
    else
        ASSERT(0);
}

// Squads under attack join the remembered ones, and from then on they limit who is sent.
void AiActionSendUnitTo::visit(const AiConditionUnderAttack& condition) {
    remember(condition.getSquads());
}

// The goal may be on either side. If no unit has the name, no order is given.
void AiActionSendUnitTo::sendToUnit() {
    const auto goals = ai::unitsThat(battle(), [this](const Unit& unit) { return ai::isNamed(unit, _goalName); });
    if (!goals.empty())
        sendToPoint(goals.front()->getPosition());
}

// Remembered squads narrow the choice but do not replace the name: a squad must match both. While
// none are remembered, the name alone decides.
void AiActionSendUnitTo::sendToPoint(Vec2 point) {
    constexpr float kScatter = 60;
    const auto isSent = [this](const Unit& leader) {
        return ai::isNamed(leader, _unitName) && leader.getComponentController() && leader.getComponentMove() &&
               (_squads.empty() || _squads.contains(leader.getSquadId()));
    };
    for (const int id : ownSquads(battle(), isSent))
        battle().requestMoveSquad(id, getRandPointInPlace(point, kScatter));
}

void AiActionAttackTarget::set(const std::string& key, const std::string& value) {
    if (key == "target")
        _targetName = value;
    else if (key == "on_point")
        _point = strToPoint(value);
    else if (key == "in_radius")
        _radius = strTo<float>(value);
    else
        ASSERT(0);
}

// "turret" looks only at the player's units, whereas another name accepts whatever is not on the
// AI's side. Only units that can be targeted are kept, and a radius of 0 or less lifts the limit
// on distance.
Unit* AiActionAttackTarget::findTarget() const {
    const auto candidates = ai::unitsThat(battle(), [this](const Unit& unit) {
        const bool wanted = _targetName == "turret" ? ai::isTurret(unit) && unit.getSide() == Side::player
                                                    : ai::isNamed(unit, _targetName) && unit.getSide() != ai::kSide;
        return wanted && unit.getComponentTargetable() &&
               (_radius <= 0 || unit.getPosition().distance(_point) <= _radius);
    });
    // The check for an empty list must come first, as the remainder is taken by its size.
    return candidates.empty() ? nullptr : candidates[Random::next() % candidates.size()];
}

// One target is drawn for all who join. Remembered squads join whatever they are doing; without
// any, only fighters that are idle or already attacking do, so squads on the move are left alone.
void AiActionAttackTarget::act() {
    const Unit* target = findTarget();
    if (!target)
        return;
    const auto joinsIn = [this](const Unit& leader) {
        if (!_squads.empty())
            return _squads.contains(leader.getSquadId());
        return ai::isFighter(leader) && (ai::isInState(leader, "idle") || ai::isInState(leader, "attacking"));
    };
    orderEachMember(battle(), ownSquads(battle(), joinsIn),
                    [&](ComponentController& member) { member.attack(target->getComponentTargetable()); });
}

// "unit" is accepted but has no effect; the squads are chosen round the attacked unit.
void AiActionStopUnit::set(const std::string& key, const std::string& value) {
    if (key == "in_radius")
        _radius = strTo<float>(value);
    else if (key != "unit")
        ASSERT(0);
}

// A single condition that is not a group is required, so there is at most one attacked unit to
// halt around.
void AiActionStopUnit::execute(BattleController& battle, const AiConditions& conditions) {
    ASSERT(conditions.size() == 1);
    ASSERT(!dynamic_pointer_cast<AiConditionGroup>(conditions.front()));
    AiInformedAction::execute(battle, conditions);
}

// The test reads the target without a check, which holds because it runs only inside the branch
// where there is one.
void AiActionStopUnit::visit(const AiConditionUnderAttack& condition) {
    const Unit* target = condition.getTarget();
    const auto halts = [&](const Unit& leader) {
        return leader.getSquadId() == target->getSquadId() ||
               leader.getPosition().distance(target->getPosition()) < _radius;
    };
    if (target)
        orderEachMember(battle(), ownSquads(battle(), halts), &ComponentController::stop);
}

void AiActionDefense::visit(const AiConditionUnderAttack& condition) {
    constexpr float kRadius = 500;
    const Unit* attacker = condition.getAttacker();
    if (!attacker)
        return;
    const auto isNear = [&](const Unit& leader) {
        return ai::isFighter(leader) && leader.getPosition().distance(attacker->getPosition()) < kRadius;
    };
    // Each member drops its current order before it gets the attacker as its target. Distance was
    // judged by the leader alone, so distant members turn back too.
    orderEachMember(battle(), ownSquads(battle(), isNear), [&](ComponentController& member) {
        member.stop();
        member.attack(attacker->getComponentTargetable());
    });
}

// The squads found by the condition are filtered again, since those whose leader cannot move have
// no use for the order. The early return also protects the division by their number below.
void AiActionDodge::visit(const AiConditionWillDamaged& condition) {
    const ai::SquadIds squads = ownSquads(battle(), [&](const Unit& leader) {
        return condition.getDamagedSquads().contains(leader.getSquadId()) && leader.getComponentMove();
    });
    if (squads.empty())
        return;

    Vec2 sum;
    for (const int id : squads)
        sum += battle().getSquadPosition(id);
    // The direction runs from the strike's centre to the mean position of the squads. With squads
    // at (100, 0) and (300, 0) and a strike at (100, 0), the mean is (200, 0) and the direction
    // (1, 0).
    Vec2 away = (sum / static_cast<float>(squads.size()) - condition.getAttackCenter()).normalized();
    // Squads centred exactly on the strike give no direction, so a random one is taken; otherwise
    // they would be sent to the centre itself.
    if (away == Vec2())
        away = getRandPointInPlace({}, 1).normalized();
    // All squads share one destination. For a strike at (100, 0) with radius 50, direction (1, 0)
    // and a draw of 0.5, it lies 75 away, at (175, 0).
    battle().requestMoveSquads(squads, condition.getAttackCenter() +
                                           away * (condition.getAttackRadius() * (1 + Random::unit())));
}
