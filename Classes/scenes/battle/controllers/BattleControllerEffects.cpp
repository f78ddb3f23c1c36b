/*
 * Applies effects to units in battle: area damage, the actions of captured points, shields, jumps
 * towards the camp and generated energy. Apart from massiveDamage and placeUnit, the work is split
 * into a request, which checks for the master and settles who or where, and a command, which
 * carries that out from ids and values. So unit lists and landing points are worked out once and
 * handed over, not computed again from positions that may differ.
 */
#include "base/ScopeExit.h"
#include "core/runtime/Geometry.h"
#include "model/battle/GameplayAction.h"
#include "scenes/battle/GameplayActionHelper.h"
#include "scenes/battle/components/ComponentController.h"
#include "scenes/battle/components/ComponentEvent.h"
#include "scenes/battle/components/ComponentGeneratorEnergy.h"
#include "scenes/battle/components/ComponentShield.h"
#include "scenes/battle/controllers/BattleAnalytics.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/spatial/TargetSearch.h"
#include "scenes/battle/viewes/Camp.h"
#include "toolkit/layout/LayoutPaths.h"

using engine::Vec2;

namespace {

/// A unit this near to its camp does not jump.
constexpr float kSafeDistance = 500;
// Shorter than kSafeDistance, so a jump that starts 500 or more away still ends at least 200 from
// home.
constexpr float kSafeJumpLength = 300;

} // namespace

// Damage falls off in a straight line: 40 points with a radius of 200 do 30 at a distance of 50. A
// unit whose body reaches into the circle while its centre lies on or beyond the edge gets the
// event with zero damage. The attacker's own side is spared, but neutrals are not.
void BattleController::massiveDamage(const ComponentEventDamage& event, Side attacker, Vec2 centre, float radius) {
    ComponentEventDamage hit = event;
    const auto& units = _model->_units.items;
    // A hit may change the unit list while it is being walked. An index with a fresh size check
    // survives that where iterators might not, and the copied pointer keeps the unit alive during
    // its own dispatch.
    for (std::size_t index = 0; index < units.size(); ++index) {
        const IntrusivePtr<Unit> unit = units[index];
        float distance = 0;
        if (unit->getSide() == attacker ||
            !checkDistance(centre, unit->getPosition(), radius, 0, unit->getPhisicalRadius(), &distance))
            continue;
        // The zero case matters when the radius is zero too: a hit right on the centre then does
        // full damage.
        const float share = distance == 0 ? 1 : distance < radius ? 1 - distance / radius : 0;
        hit.damage = event.damage * share;
        unit->dispatch(hit);
    }
}

void BattleController::requestActions(Side side, bool captured, ComponentCaptured* point) {
    if (!_model->isMaster())
        return;
    // The message goes first, as the actions send their own: the point's removal, for one.
    const int unitId = point->getUnit().getID();
    onActions(side, captured, unitId);
    commandActions(side, captured, unitId);
}

void BattleController::commandActions(Side side, bool captured, int unitId) {
    const auto unit = _model->getUnit(unitId);
    if (!unit || !unit->getComponentCaptured())
        return onFailedExecuteCommand();
    {
        _applyingActions = true;
        // Clears the flag when the block ends, also after an exception. Left set, it would silence
        // the destroyed-unit analytics in commandRemoveUnit from then on.
        const engine::ScopeExit done([&] { _applyingActions = false; });
        GameplayActionHelper helper(this, unit->getComponentCaptured().get());
        for (const auto& action : unit->getComponentCaptured()->getActions()) {
            // Side and state are written into the action before accept, so the helper visits it
            // with the values of this capture.
            action->side = toStr(side);
            action->active = captured;
            action->accept(&helper);
        }
    }
    if (side == Side::player)
        battle_analytics::pointActivated(*_model, *unit);
}

void BattleController::requestActivateShield(ComponentShield* shield, float value) {
    if (!_model->isMaster())
        return;
    const int unitId = shield->getUnit().getID();
    commandActivateShield(unitId, value);
    onActivateShield(unitId, value);
}

// A missing unit or shield is passed over quietly, as requestActivateShieldToUnits picks units by
// side and distance without asking whether they have a shield.
void BattleController::commandActivateShield(int unitId, float value) {
    const auto unit = _model->getUnit(unitId);
    if (unit && unit->getComponentShield())
        unit->getComponentShield()->setShield(value);
}

void BattleController::requestActivateShieldToUnits(ComponentShield* shield, float radius, float value) {
    if (!_model->isMaster())
        return;
    const Unit& owner = shield->getUnit();
    std::vector<int> unitIds;
    for (const auto& unit : _model->_units.items) {
        if (unit->getSide() == owner.getSide() && checkDistance(owner.getPosition(), unit->getPosition(), radius))
            unitIds.push_back(unit->getID());
    }
    commandActivateShieldToUnits(unitIds, value);
    onActivateShieldToUnits(unitIds, value);
}

void BattleController::commandActivateShieldToUnits(const std::vector<int>& unitIds, float value) {
    for (const int unitId : unitIds)
        commandActivateShield(unitId, value);
}

void BattleController::requestSafeJump(Unit* unit) {
    if (!_model->isMaster())
        return;
    const Camp* camp = _model->getCamp(unit->getSide());
    // A side without a camp heads for the default point.
    const Vec2 home = camp ? camp->getPosition() : Vec2();
    Vec2 landing = unit->getPosition();
    if (landing.distance(home) < kSafeDistance)
        return;
    // Adds the shift along the path, not the path point itself, as the path may begin slightly off
    // the unit. From x = 1000, with a path starting at 1010 and reaching 710 after 300, the unit
    // lands at 700. With fewer than two path points it lands where it stands, and the jump is
    // still sent.
    if (const auto path = _model->_map.buildPath(landing, home); path.size() >= 2)
        landing += getPositionInPath(path, kSafeJumpLength) - path.front();
    commandSafeJump(unit->getID(), landing);
    onSafeJump(unit->getID(), landing);
}

void BattleController::commandSafeJump(int unitId, Vec2 point) {
    const auto unit = _model->getUnit(unitId);
    if (!unit)
        return;
    showEffect(xml::scenesBattleViewes::HERO_TELEPORT, unit->getPosition());
    if (const auto& controller = unit->getComponentController())
        controller->stop();
    placeUnit(*unit, point);
    showEffect(xml::scenesBattleViewes::HERO_TELEPORT, point);
}

// Setting the position alone is not enough: the drawing order is refreshed for the new place, and
// the target search has to learn that a unit moved.
void BattleController::placeUnit(Unit& unit, Vec2 point) {
    unit.setPosition(point);
    BattleView::changeZ(&unit, unit.getAdditionalLocalZOrder());
    _targetSearch->onAnyUnitMoved();
}

void BattleController::requestGenerateEnergy(Side side, int amount, Unit* source) {
    if (!_model->isMaster())
        return;
    commandGenerateEnergy(side, amount, source->getID());
    onGenerateEnergy(side, amount, source->getID());
}

// The side is credited even if the source has died meanwhile; just the visual needs the unit and
// its generator.
void BattleController::commandGenerateEnergy(Side side, int amount, int unitId) {
    _model->changeEnergy(side, static_cast<float>(amount), true);
    const auto unit = _model->getUnit(unitId);
    if (const auto generator = unit ? unit->findComponent<ComponentGeneratorEnergy>() : nullptr)
        generator->showVisual(amount);
}
