/*
 * Works out a node's transform and runs its actions, timers, updates and listeners. A change to
 * the geometry marks the transform stale, and the next reader rebuilds it. `onEnter` and `onExit`
 * pass down the tree and switch `_running`; `updateRosters` then tells the director's scheduler
 * whether to update the node, step its actions or pause its timers. Code that changes `_running`,
 * `_wantsUpdate` or `_actions` has to call it afterwards. Where callbacks may change the children
 * or actions, loops walk copies.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/app/Director.h"
#include "engine/input/Listeners.h"
#include "engine/render/Program.h"

#include <algorithm>

namespace engine {

Node::Node() = default;

Node::~Node() {
    // With this off, `updateRosters` takes the node out of both rosters, which would otherwise go
    // on referring to a dead node.
    _running = false;
    updateRosters();
    if (_hasTimers)
        Director::shared().scheduler().unscheduleAll(this);
    stopAllActions();
    for (const auto& listener : _listeners)
        listener->detach();
    // Children may outlive the node through other handles, and must not keep a pointer to it.
    for (const Children* list : {&_children, &_protectedChildren}) {
        for (const auto& child : *list)
            child->_parent = nullptr;
    }
}

const Transform& Node::getNodeToParentTransform() const {
    if (!std::exchange(_transformStale, false))
        return _transform;

    // The rightmost factor acts first: a point is skewed, then scaled, then rotated.
    Transform local = Transform::scaling(_scale.x, _scale.y);
    if (_rotation != 0) {
        const float cosine = std::cos(toRadians(_rotation));
        const float sine = std::sin(toRadians(_rotation));
        local = Transform{cosine, -sine, sine, cosine} * local;
    }
    if (_skew != Vec2())
        local = local * Transform{1, std::tan(toRadians(_skew.y)), std::tan(toRadians(_skew.x)), 1};
    // Shifts the node so that its anchor point lands on the position. With size 100 x 50, anchor
    // (0.5, 0.5), scale 2 and position (200, 100), the anchor goes to (100, 50), so the origin is
    // (100, 50).
    const Vec2 origin = _position - local.apply(Vec2(_anchor.x * _contentSize.width, _anchor.y * _contentSize.height));
    local.tx = origin.x;
    local.ty = origin.y;
    return _transform = local;
}

Transform Node::getNodeToWorldTransform() const {
    return _parent ? _parent->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

bool Node::isShown() const {
    return _visible && (!_parent || _parent->isShown());
}

void Node::setProgram(Program* program) {
    // Setting the program that is already in place keeps its state object.
    if (program != (_programState ? &_programState->program() : nullptr))
        _programState = program ? make_intrusive<ProgramState>(program) : nullptr;
}

void Node::onEnter() {
    // Set before the loop, so that a child added by a callback enters through `attach`; the checks
    // below skip children that were entered or removed meanwhile.
    _running = true;
    updateRosters();
    for (const auto& child : allChildren()) {
        if (_running && child->_parent == this && !child->_running)
            child->onEnter();
    }
}

void Node::onExit() {
    if (!std::exchange(_running, false))
        return;
    updateRosters();
    for (const auto& child : allChildren()) {
        if (child->_running)
            child->onExit();
    }
    // The copy keeps the function alive while it runs, even if it replaces the node's callback.
    if (const auto callback = _onExitCallback)
        callback();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleUpdate();
    if (std::exchange(_hasTimers, false))
        Director::shared().scheduler().unscheduleAll(this);
    for (const auto& child : allChildren())
        child->cleanup();
}

void Node::scheduleUpdate() {
    _wantsUpdate = true;
    updateRosters();
}

void Node::unscheduleUpdate() {
    _wantsUpdate = false;
    updateRosters();
}

void Node::schedule(const std::string& key, const Timing& timing, std::function<void(float)> callback) {
    // Stays set after `unschedule`, until `cleanup` clears it.
    _hasTimers = true;
    Director::shared().scheduler().schedule(this, key, timing, std::move(callback));
    // Pauses the new timer if the node is not running.
    updateRosters();
}

void Node::unschedule(const std::string& key) {
    Director::shared().scheduler().unschedule(this, key);
}

void Node::runAction(const IntrusivePtr<Action>& action) {
    if (!action)
        return;
    // An action that is already listed starts over instead of being stepped twice a frame.
    if (std::ranges::count(_actions, action) == 0)
        _actions.push_back(action);
    action->startWithTarget(this);
    updateRosters();
}

void Node::stopAction(const Action* action) {
    const auto place = std::ranges::find(_actions, action, &IntrusivePtr<Action>::get);
    if (place == _actions.end())
        return;
    // The handle keeps the action alive through `stop`, and the list has lost it by then, so a
    // nested `stopAction` finds nothing to do.
    const IntrusivePtr<Action> stopped = std::move(*place);
    _actions.erase(place);
    stopped->stop();
    updateRosters();
}

void Node::stopActionByTag(int tag) {
    const auto tagged = std::ranges::find(_actions, tag, &Action::getTag);
    if (tagged != _actions.end())
        stopAction(tagged->get());
}

void Node::stopAllActions() {
    // The list is emptied first, so an action that is started by a `stop` survives.
    const auto stopped = std::exchange(_actions, {});
    for (const auto& action : stopped)
        action->stop();
    updateRosters();
}

void Node::stepActions(float dt) {
    // An action may start and stop others, or take the node out of the running.
    for (const auto& action : std::vector(_actions)) {
        // Skips what an earlier action has stopped. Actions started during the loop are not in the
        // copy and wait for the next frame.
        if (!_running || std::ranges::count(_actions, action) == 0)
            continue;
        action->step(dt);
        if (action->isDone())
            stopAction(action.get());
    }
}

void Node::addListener(const IntrusivePtr<EventListener>& listener) {
    listener->attach(this);
    _listeners.push_back(listener);
}

void Node::removeListener(const EventListener* listener) {
    const auto place = std::ranges::find(_listeners, listener, &IntrusivePtr<EventListener>::get);
    if (place == _listeners.end())
        return;
    (*place)->detach();
    _listeners.erase(place);
}

void Node::updateRosters() {
    Scheduler& scheduler = Director::shared().scheduler();
    scheduler.updating().enrol(*this, _running && _wantsUpdate);
    scheduler.acting().enrol(*this, _running && !_actions.empty());
    if (_hasTimers)
        scheduler.setPaused(this, !_running);
}

} // namespace engine
