/*
 * Applies the actions of a capture point to the battle, with one visit overload for each kind.
 * Units are created and removed through requests to the controller, while leadership, fog and
 * energy change the model directly. For fog and energy the active flag sets the sign, so an
 * inactive action takes back what the active one gave.
 */
#include "scenes/battle/GameplayActionHelper.h"

#include "model/battle/GameplayAction.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/viewes/Unit.h"

namespace {

Side sideOf(const zr::GameplayAction* action) {
    return strTo<Side>(action->side);
}

/// What a bonus is multiplied by.
int signOf(const zr::GameplayAction* action) {
    return action->active ? 1 : -1;
}

void showSkin(Unit& point, std::string_view name, bool shown) {
    if (engine::Node* skin = point.getChildByName(name))
        skin->setVisible(shown);
}

} // namespace

void GameplayActionHelper::visit(zr::GameplayActionAddLeadership* action) {
    _controller->getModelMutable().changeLeadership(sideOf(action), action->leadership_points);
}

void GameplayActionHelper::visit(zr::GameplayActionCreateUnit* action) {
    _controller->requestCreateUnitByCaptured(sideOf(action), action->data, _initiator->getUnit().getPosition());
    _controller->getModel().observerCaptured.notify();
}

void GameplayActionHelper::visit(zr::GameplayActionDeleteUnit*) {
    // This reference keeps the point alive while the controller and its parent let go of it, since
    // the observers are still given it afterwards.
    const IntrusivePtr<Unit> point = &_initiator->getUnit();
    _controller->requestRemoveUnit(point.get());
    point->removeFromParent();
    // The other client hears of it now, ahead of the master's removal.
    _controller->getModel().observerUnitRemoved.notify(point.get());
}

void GameplayActionHelper::visit(zr::GameplayActionHideFog* action) {
    // A counter, not a flag: if two active actions hide the fog and one is reversed, 1 remains.
    _controller->getModelMutable()._hideFog[sideOf(action)] += signOf(action);
}

void GameplayActionHelper::visit(zr::GameplayActionChangeSkin* action) {
    Unit& point = _initiator->getUnit();
    // An active action shows red or blue by its side, an inactive one green. A skin that the point
    // lacks is skipped.
    showSkin(point, "skin_red", action->active && sideOf(action) == Side::opponent);
    showSkin(point, "skin_blue", action->active && sideOf(action) == Side::player);
    showSkin(point, "skin_green", !action->active);
    _controller->getModel().observerCaptured.notify();
}

void GameplayActionHelper::visit(zr::GameplayActionEnergyIncrease* action) {
    BattleModel& model = _controller->getModelMutable();
    model.addEnergyMaxBonus(sideOf(action), signOf(action) * action->limit_bonus);
    model.addEnergyIncreaseBonus(sideOf(action), signOf(action) * action->increase_bonus);
}
