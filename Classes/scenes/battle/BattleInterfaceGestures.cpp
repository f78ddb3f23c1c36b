/*
 * Turns the touches of one finger into taps, double taps and drags. A touch's start picks a squad
 * and opens `_gesture`; moves decide whether it is a drag and draw the order; the end clears the
 * gesture and goes to `finishTap` or `finishDrag`. Touches of other fingers are ignored meanwhile.
 * Gesture distances are measured on the screen, while picking and orders use world points, so each
 * handler converts before it asks the model. `update` supplies the time between taps and scrolls
 * while a dragged finger rests at an edge.
 */
#include "engine/input/Listeners.h"
#include "scenes/battle/BattleInterface.h"
#include "scenes/battle/BattleLayer.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/battle/Screen.h"
#include "scenes/battle/UnitPicking.h"
#include "scenes/battle/components/ComponentBarracks.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/ui/MoveMarkerNode.h"
#include "scenes/battle/viewes/Unit.h"

using engine::Event;
using engine::Touches;
using engine::Vec2;

namespace {

// On the screen.
constexpr float kDragThreshold = 10;
// Two taps farther apart than this are separate, however quick.
constexpr float kDoubleTapDistance = 50;
// The width of the strip along each edge in which a drag scrolls.
constexpr float kEdgeBand = 200;
/// Per second, at the very edge.
constexpr float kEdgeScrollSpeed = 1000;

// In seconds, the unit that `update` adds up.
constexpr float kDoubleTapTime = 0.7f;

/// From 1 at the screen's low edge through 0 in the middle to -1 at its high edge.
float edgePull(float at, float length) {
    // With a length of 1000, a point at 900 gives -0.5, one at 50 gives 0.75 and one at 500 gives
    // 0.
    if (at > length - kEdgeBand)
        return (length - kEdgeBand - at) / kEdgeBand;
    return at < kEdgeBand ? (kEdgeBand - at) / kEdgeBand : 0;
}

} // namespace

// The handlers are bound to a bare `this`, so the listener must not call them after the layer is
// gone.
void BattleInterface::listenToTouches() {
    const auto listener = make_intrusive<engine::MultiTouchListener>();
    listener->onBegan = std::bind_front(&BattleInterface::onTouchesBegan, this);
    listener->onMoved = std::bind_front(&BattleInterface::onTouchesMoved, this);
    listener->onEnded = std::bind_front(&BattleInterface::onTouchesEnded, this);
    listener->onCancelled = std::bind_front(&BattleInterface::onTouchesCancelled, this);
    addListener(listener);
}

void BattleInterface::onTouchesBegan(const Touches& touches, Event& event) {
    const engine::Touch& touch = *touches.front();
    // A finger that lands again has lifted, even if somebody else took that news.
    if (_gesture && !follows(touch))
        return;
    const Vec2 point = world().convertScreenPointToWorld(touch.getLocation());
    if (const auto squad = pickNearestSquad(model(), point)) {
        _touchedSquad = *squad;
        // Touching a squad that is already selected keeps the whole group, so the group can be
        // dragged by any of its squads.
        if (!_selectedSquads.contains(*squad)) {
            unselectSquads();
            selectSquad(*squad);
        }
    }
    // Asked after the selection above, so that a squad can be picked and dragged in one movement.
    _gesture = {touch.getId(), false, hasSelectedSquad(point), {}};
    // The camera must not pan with this finger.
    if (_gesture->grabbed)
        event.stopPropagation();
}

void BattleInterface::onTouchesMoved(const Touches& touches, Event& /*event*/) {
    const engine::Touch& touch = *touches.front();
    if (!follows(touch))
        return;
    // Once set it stays set: a finger that moves 11 away and comes back is still dragging, while
    // 10 exactly is not yet a drag.
    _gesture->dragging |= touch.getLocation().distance(touch.getStartLocation()) > kDragThreshold;
    if (!hasSelectedSquad() || !_gesture->dragging || !_gesture->grabbed)
        return;
    // Kept on the screen rather than in the world, because `update` needs its distance from the
    // edges.
    _gesture->dragPoint = touch.getLocation();
    const Vec2 point = world().convertScreenPointToWorld(touch.getLocation());
    drawMoveOrder(point);
    if (_createUnit) {
        place(point, false);
        // A drag of the selection ends the create-unit mode whatever the callback answered; a
        // second switch-off does nothing.
        setCreateUnitMode(false);
    }
}

void BattleInterface::onTouchesEnded(const Touches& touches, Event& /*event*/) {
    if (!follows(*touches.front()))
        return;
    // Taken out before anything else runs, so the next touch finds no gesture in its way.
    const Gesture gesture = *std::exchange(_gesture, std::nullopt);
    const Vec2 screenPoint = touches.front()->getLocation();
    if (!gesture.dragging)
        return finishTap(screenPoint, gesture.grabbed);

    if (gesture.grabbed && _radiusUnit)
        hideRadius();
    // Comes before the order, so squads that a double tap adds are sent along too.
    pushDoubleClick(screenPoint);
    if (gesture.grabbed)
        finishDrag(world().convertScreenPointToWorld(screenPoint));
}

void BattleInterface::onTouchesCancelled(const Touches& touches, Event& /*event*/) {
    if (follows(*touches.front()))
        cancelGesture();
}

void BattleInterface::onExit() {
    // Under a dialog the end of the touch is never heard.
    if (_gesture && isConnected())
        cancelGesture();
    LayerExt::onExit();
}

// Ends the drag without sending an order, and drops the selection as well.
void BattleInterface::cancelGesture() {
    _gesture.reset();
    _moveMarker->end();
    unselectSquads();
}

void BattleInterface::drawMoveOrder(Vec2 point) {
    if (!model().hasSquad(_touchedSquad))
        return;
    // The line is attached once per drag, at a unit of the touched squad; later moves only shift
    // its far end.
    if (!_moveMarker->isStarted()) {
        Unit* leader = model().getUnitFromSquad(_touchedSquad);
        // It may still hang where the last drag left it, and has to be free before it is added
        // again.
        _moveMarker->removeFromParent();
        battleScene().addUiNodeInWorld(_moveMarker, leader->getPosition(), false);
        _moveMarker->begin(leader);
    }
    _moveMarker->changeDestinationPoint(point);
}

void BattleInterface::finishDrag(Vec2 point) {
    _moveMarker->end();
    // The edge itself is outside: with a radius of 100, an order 99 away goes through and one at
    // 100 is dropped.
    const bool allowed = !_allowedArea || point.distance(_allowedArea->centre) < _allowedArea->radius;
    if (hasSelectedSquad() && allowed) {
        getController()->requestMoveSquads(_selectedSquads, point);
        runEvent("on_order");
    }
    // A group stays together for its next order.
    if (_selectedSquads.size() == 1)
        unselectSquads();
    place(point, false);
}

void BattleInterface::finishTap(Vec2 screenPoint, bool onSelection) {
    const Vec2 point = world().convertScreenPointToWorld(screenPoint);
    // Soldiers stand in front of what they gather beside, recruits at their barracks above all: a tap on them is
    // theirs, and the building takes only a tap that lands on none.
    const bool openedMenu = !onSelection && touchUiObjects(point);
    if (openedMenu || !onSelection)
        unselectSquads();
    if (_radiusUnit)
        hideRadius();
    // A tap that opened a menu neither counts towards a double tap nor places anything.
    if (openedMenu)
        return;

    const bool doubleTap = pushDoubleClick(screenPoint);
    if (hasSelectedSquad() && onSelection)
        narrowSelection(point, doubleTap);
    // Checked after the double tap, which may just have selected squads; a structure is shown only
    // if nothing is selected.
    if (Unit* structure = hasSelectedSquad() ? nullptr : pickStructure(model(), point)) {
        showRadius(structure);
        model().observerUnitSelected.notify(structure);
    }
    place(point, true);
}

void BattleInterface::narrowSelection(Vec2 point, bool doubleTap) {
    if (_selectedSquads.size() == 1 && model().hasSquad(*_selectedSquads.begin()))
        showRadius(model().getUnitFromSquad(*_selectedSquads.begin()));
    // A double tap has just gathered a group, which narrowing would undo. With fewer than two
    // markers there is nothing to narrow.
    if (doubleTap || _selectionMarkers.size() < 2)
        return;
    unselectSquads();
    // Picked again by position, as the tap goes to the member nearest to it.
    if (Unit* member = pickNearestMember(model(), point)) {
        selectSquad(member->getSquadId());
        showRadius(member);
    }
}

bool BattleInterface::touchUiObjects(Vec2 point) {
    if (const Unit* barracks = pickBarracks(model(), point)) {
        barracks->findComponent<ComponentBarracks>()->showUi();
        return true;
    }
    TurretSlotView* slot = pickFreeSlot(model(), point);
    if (slot)
        getController()->openBuildTurretMenu(slot);
    return slot != nullptr;
}

bool BattleInterface::pushDoubleClick(Vec2 screenPoint) {
    // Restarts the clock on each tap, whether or not it completes a pair.
    const float pause = std::exchange(_sinceLastTap, 0.f);
    // Taps 0.3 seconds and 40 apart make a pair; 0.8 seconds or 60 apart do not. After a pair the
    // earlier point is kept, so a quick third tap near it counts as another.
    if (pause > 0 && pause < kDoubleTapTime && screenPoint.distance(_previousTap) < kDoubleTapDistance) {
        onDoubleClick(screenPoint);
        return true;
    }
    _previousTap = screenPoint;
    return false;
}

void BattleInterface::onDoubleClick(Vec2 screenPoint) {
    selectSquadsInRadius(world().convertScreenPointToWorld(screenPoint), kDoubleTapReach);
    if (_selectedSquads.size() > 1)
        hideRadius();
}

void BattleInterface::place(Vec2 point, bool isTap) {
    // A copy, since the callback may change the mode.
    const CreateUnitCallback callback = _createUnit;
    // The callback decides: while it answers false, the mode stays on for another try.
    if (callback && callback(point, isTap))
        setCreateUnitMode(false);
}

void BattleInterface::update(float dt) {
    _sinceLastTap += dt;
    // A finger held still sends no moves, so the scrolling has to be driven from here.
    if (_gesture && _gesture->dragPoint && !world().isCameraFixed())
        scrollAtEdge(*_gesture->dragPoint, dt);
}

void BattleInterface::scrollAtEdge(Vec2 screenPoint, float dt) {
    const Vec2 pull(edgePull(screenPoint.x, screenSize().width), edgePull(screenPoint.y, screenSize().height));
    if (pull == Vec2())
        return;
    // Scaled by the frame's time to keep the speed even: a pull of 0.5 over 0.02 seconds moves the
    // camera by 10.
    world().moveCamera(pull * dt * kEdgeScrollSpeed);
    // The camera has moved under a finger that has not, so the same screen point is now another
    // place in the world.
    _moveMarker->changeDestinationPoint(world().convertScreenPointToWorld(screenPoint));
}
