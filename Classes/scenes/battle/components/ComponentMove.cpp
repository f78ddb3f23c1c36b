/*
 * Moves the unit along stored way points, one step per update. setPath only stores the points; a
 * move_start event sets the walk going, and move_stop, an attack or death ends it. When the last
 * point is reached, update reports move_stop, and the handling of that event clears _moving.
 */
#include "scenes/battle/components/ComponentMove.h"

#include "scenes/battle/viewes/Unit.h"

#include <span>

void ComponentMove::setPath(std::span<const engine::Vec2> path) {
    // An empty path is passed on as it is, because subspan(1) of an empty span is undefined.
    const auto ahead = path.empty() ? path : path.subspan(1);
    _path.assign(ahead.begin(), ahead.end());
}

void ComponentMove::onInit() {
    _velocity = parameter(Parameter::velocity);
}

void ComponentMove::dispatch(const ComponentEvent& event) {
    switch (event.type) {
    case ComponentEvent::move_start:
        notify(_moving ? ComponentEvent::move_destination_changed : ComponentEvent::moving_started);
        _moving = true;
        break;
    case ComponentEvent::move_stop:
        _moving = false;
        notify(ComponentEvent::moving_stopped);
        break;
    // The way points are kept here, so a later move_start without a new path goes on with the old
    // one.
    case ComponentEvent::attack_started:
    case ComponentEvent::unit_death:
        _moving = false;
        break;
    default:
        break;
    }
}

void ComponentMove::update(float dt) {
    if (_moving && !_path.empty())
        advance(dt * _velocity);
    // Checked after the step, so the stop is reported in the same update that uses up the path.
    if (_moving && _path.empty())
        notify(ComponentEvent::move_stop);
}

void ComponentMove::advance(float step) {
    const engine::Vec2 from = getUnit().getPosition();
    // A copy, because the erase below would invalidate a reference into _path.
    const engine::Vec2 goal = _path.front();
    const float distance = from.distance(goal);
    // A step of 10 towards a point 4 away goes 6 past it, unless that point is the last. The test
    // for distance keeps a unit that already stands on the point from dividing by 0.
    engine::Vec2 to = distance > 0 ? from + (goal - from) / distance * step : from;
    if (distance < step) {
        _path.erase(_path.begin());
        // Only the last way point is met exactly; the others are overshot by the rest of the step.
        if (_path.empty())
            to = goal;
        else
            notify(ComponentEvent::move_destination_changed);
    }
    if (to != from) {
        getUnit().setPosition(to);
        observerPositionChanged.notify(this, to);
    }
}
