/*
 * Draws the drag line between begin and end. The finger's moves just store a destination, and
 * update lays the line out again from the squad's current position, so it stays right while the
 * squad walks. The held unit doubles as the sign that a drag is on.
 */
#include "scenes/battle/ui/MoveMarkerNode.h"

#include "core/runtime/Geometry.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/viewes/Unit.h"
#include "toolkit/nodes/RequiredParts.h"

namespace {

/// Between the squad's centre and the start of the line.
constexpr float kGap = 20;

} // namespace

MoveMarkerNode::MoveMarkerNode() = default;
MoveMarkerNode::~MoveMarkerNode() = default;

void MoveMarkerNode::onLoaded() {
    NodeExt_::onLoaded();
    _line = &partAt(this, "line");
    _marker = &partAt(this, "marker");
}

void MoveMarkerNode::setController(const std::shared_ptr<BattleController>& controller) {
    BattleLink::setController(controller);
    _subscriptions.add(model().observerUnitRemoved, this, &MoveMarkerNode::onUnitRemoved);
}

void MoveMarkerNode::begin(Unit* unit) {
    scheduleUpdate();
    _unit = unit;
    _destination = unit->getPosition();
    runEvent("begin");
}

void MoveMarkerNode::end() {
    if (!isStarted())
        return;
    unscheduleUpdate();
    _unit.reset();
    runEvent("end");
}

void MoveMarkerNode::update(float /*dt*/) {
    if (!_unit || !isConnected())
        return;
    const int squad = _unit->getSquadId();
    const engine::Vec2 origin = squad > 0 ? getController()->getSquadPosition(squad) : _unit->getPosition();
    const engine::Vec2 delta = _destination - origin;
    battleScene().updateUiNodePosition(this, origin);
    _line->setRotation(getDirectionByVector(delta));
    // For a delta of (30, 40), 50 long, the line is 30 long and starts at (12, 16), so it ends at
    // the marker. Below the gap the length stays at 0 instead of turning negative.
    _line->setContentSize({std::max(0.f, delta.length() - kGap), _line->getContentSize().height});
    _line->setPosition(delta.normalized() * kGap);
    _marker->setPosition(delta);
}
