/*
 * Follows a target through a weak pointer, so the marker does not keep it alive, and destroys
 * itself from update once the target, its squad or the battle is gone.
 */
#include "scenes/battle/ui/TargetMarker.h"

#include "scenes/battle/components/ComponentTargetable.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/viewes/Unit.h"

bool TargetMarker::init() {
    scheduleUpdate();
    return NodeExt_::init();
}

void TargetMarker::onLoaded() {
    NodeExt_::onLoaded();
    runEvent("appearance");
}

void TargetMarker::setTarget(const std::weak_ptr<ComponentTargetable>& target) {
    _target = target;
    if (const auto living = target.lock())
        _squadId = living->getUnit().getSquadId();
    // Places the marker at once instead of a frame later. The controller must be set by now, since
    // update destroys a marker that is not connected.
    update(0);
}

void TargetMarker::destroy() {
    unscheduleUpdate();
    runEvent("destroy");
}

void TargetMarker::update(float /*dt*/) {
    const auto target = _target.lock();
    // The last member lies on the field for a while after its squad is gone.
    if (!target || !isConnected() || (_squadId > 0 && !model().hasSquad(_squadId)))
        return destroy();
    const engine::Vec2 base =
        _squadId > 0 ? getController()->getSquadPosition(_squadId) : target->getUnit().getPosition();
    setPosition(base + target->getTargetMarkerOffset());
}
