/*
 * Keeps a ring at the selected unit's position until unselect is called or the unit is removed.
 * setUnit needs a unit that is not null, and connects the controller first because the
 * subscription at its end goes through the model.
 */
#include "scenes/battle/ui/SelectUnitMarker.h"

#include "scenes/battle/BattleLayer.h"
#include "scenes/battle/BattleModel.h"
#include "scenes/battle/viewes/Unit.h"
#include "toolkit/nodes/RequiredParts.h"

SelectUnitMarker::SelectUnitMarker() = default;
SelectUnitMarker::~SelectUnitMarker() = default;

void SelectUnitMarker::setUnit(const std::shared_ptr<BattleController>& controller, IntrusivePtr<Unit> unit) {
    setController(controller);
    _unit = std::move(unit);
    scheduleUpdate();
    setPosition(_unit->getPosition());
    runEvent("select");
    const bool big = _unit->getData()->visual.selector_market_is_big;
    partAt(this, "image_big").setVisible(big);
    partAt(this, "image_small").setVisible(!big);
    _subscriptions.add(model().observerUnitRemoved, this, &SelectUnitMarker::onUnitDeath);
}

void SelectUnitMarker::unselect() {
    // The unit is cleared before the event runs, so a second call does nothing and update leaves
    // the ring where it was.
    if (std::exchange(_unit, nullptr))
        runEvent("unselect");
}

void SelectUnitMarker::onUnitDeath(Unit* unit) {
    if (_unit == unit)
        unselect();
}

void SelectUnitMarker::update(float /*dt*/) {
    if (!_unit)
        return;
    setPosition(_unit->getPosition());
    BattleLayer::changeZ(this, kZOffset);
}
