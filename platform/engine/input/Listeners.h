#pragma once

#include "base/KeyCode.h"
#include "engine/input/Touch.h"

#include <functional>
#include <string>

namespace engine {

class Node;

/// One round of telling listeners about something.
class Event {
public:
    /// No later listener hears of it.
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }

private:
    bool _stopped = false;
};

/// A set of callbacks, given either to a node or, with a fixed priority, to the dispatcher. Any of them may be empty.
class EventListener : public RefCounted {
public:
    bool isAttached() const { return _attached; }
    /// Null at a fixed priority.
    Node* getNode() const { return _node; }

    void attach(Node* node) {
        _node = node;
        _attached = true;
    }
    void detach() {
        _node = nullptr;
        _attached = false;
    }

private:
    Node* _node = nullptr;
    bool _attached = false;
};

/// Follows the touches that its `onBegan` claims by answering true.
class TouchListener : public EventListener {
public:
    std::function<bool(Touch&, Event&)> onBegan;
    std::function<void(Touch&, Event&)> onMoved, onEnded, onCancelled;
    /// A touch that it claims reaches no later listener of either kind, in any phase.
    bool swallows = false;
};

/// Hears of every touch that nobody swallowed, after all `TouchListener`s. It may join in mid-gesture.
class MultiTouchListener : public EventListener {
public:
    std::function<void(const Touches&, Event&)> onBegan, onMoved, onEnded, onCancelled;
};

class KeyboardListener : public EventListener {
public:
    std::function<void(KeyCode, Event&)> onPressed, onReleased;
};

class MouseListener : public EventListener {
public:
    /// The amount is positive away from the user. The location is in design points, with y measured from the top.
    std::function<void(float amount, Vec2 location, Event&)> onScroll;
};

class CustomListener : public EventListener {
public:
    CustomListener(std::string name, std::function<void(Event&)> onEvent)
        : name(std::move(name)), onEvent(std::move(onEvent)) {}

    std::string name;
    std::function<void(Event&)> onEvent;
};

/// Sent when there is a new GL context: shader programs must be built again, and pictures loaded again.
inline constexpr const char* kRendererRecreatedEvent = "event_renderer_recreated";

} // namespace engine
