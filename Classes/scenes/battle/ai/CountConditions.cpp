/*
 * Tests whether a side has enough squads or single units of a given name, anywhere or within a
 * circle. The derived conditions supply only the extra test for a place or a weapon; the shared
 * count() does the matching and compares the number with the wanted one. Keys travel up the same
 * chain, each class taking its own and passing on the rest. The squads matched are kept for the
 * actions that follow.
 */
#include "scenes/battle/ai/CountConditions.h"

#include "core/runtime/Exception.h"
#include "scenes/battle/ai/AiQueries.h"
#include "scenes/battle/viewes/Camp.h"

void AiCountingCondition::set(const std::string& key, const std::string& value) {
    if (key == "unit")
        _unitName = value;
    else if (key == "turret")
        _turretName = value;
    else if (key == "count")
        _count = strTo<int>(value);
    else if (key == "state")
        _state = value;
    else
        AiCondition::set(key, value);
}

// The wanted number must be positive, since with 0 the comparison would hold on an empty field.
bool AiCountingCondition::count(const BattleController& battle, const ai::UnitTest& squadCounts,
                                const ai::UnitTest& turretCounts) {
    ASSERT(_count > 0);
    // An empty state accepts a unit in any state, even one without a controller.
    const auto matches = [this](const Unit& unit, const std::string& name) {
        return ai::isNamed(unit, name) && unit.getSide() == _side && (_state.empty() || ai::isInState(unit, _state));
    };
    // The squads are replaced on each call, before the choice between squads and single units, so
    // none linger from an earlier test. If "unit" is set, "turret" has no effect: with count=3 and
    // squads 4 and 7 found, the result is 2 >= 3, false.
    _squads =
        ai::squadsLedBy(battle, [&](const Unit& leader) { return matches(leader, _unitName) && squadCounts(leader); });
    if (!_unitName.empty())
        return std::ssize(_squads) >= _count;
    return std::ssize(ai::unitsThat(
               battle, [&](const Unit& unit) { return matches(unit, _turretName) && turretCounts(unit); })) >= _count;
}

bool AiConditionHasUnits::isMet(BattleController& battle) {
    return count(battle, ai::isFighter, [](const Unit&) { return true; });
}

void AiConditionHasUnitsOnPoint::set(const std::string& key, const std::string& value) {
    if (key == "on_point")
        _point = strToPoint(value);
    else if (key == "in_radius")
        _radius = strTo<float>(value);
    else if (key == "for_attack")
        _forAttack = strTo<bool>(value);
    else
        AiCountingCondition::set(key, value);
}

// Squares are compared, which spares a root. A unit 30 across and 40 up from the point gives 2500,
// and just fits a radius of 50.
bool AiConditionHasUnitsOnPoint::checkUnit(const Unit& unit, engine::Vec2 point, float radius) const {
    return unit.getPosition().distanceSquared(point) <= radius * radius && (!_forAttack || unit.getComponentAttack());
}

// The turret test also demands a turret's name, so "turret=any" here leaves out other units.
bool AiConditionHasUnitsOnPoint::checkPosition(const BattleController& battle, engine::Vec2 point, float radius) {
    const auto isThere = [&](const Unit& unit) { return checkUnit(unit, point, radius); };
    return count(battle, isThere, [&](const Unit& unit) { return ai::isTurret(unit) && isThere(unit); });
}

// "on_point" and "in_radius" are still accepted by the parent, but the test uses the centre and
// radius of the named place.
void AiConditionHasUnitsOn::set(const std::string& key, const std::string& value) {
    if (key == "on")
        _atBase = value == "base";
    else
        AiConditionHasUnitsOnPoint::set(key, value);
}

engine::Vec2 AiConditionHasUnitsOn::getPlacePosition(const BattleController& battle) const {
    const Camp* camp = _atBase ? battle.getModel().getCamp(_side) : nullptr;
    return camp ? camp->getPosition() : engine::Vec2();
}

float AiConditionHasUnitsOn::getPlaceRadius() const {
    constexpr float kBaseRadius = 1000;
    return _atBase ? kBaseRadius : 0;
}
