/*
 * Carries touches, keys, scrolling and named events to listeners. Each dispatch takes a snapshot
 * with `inTurn` and walks it with `tellInTurn`, which checks again before every call, because a
 * callback may detach listeners, stop nodes or end the event. Touches have memory besides: `offer`
 * finds the claimants when a finger lands, `_fingers` keeps them, and `follow` tells them alone
 * about the later phases. Multi-touch watchers come last, and only for a finger that nobody
 * swallowed.
 */
#include "engine/input/EventDispatcher.h"

#include "engine/app/Director.h"

#include <algorithm>

namespace engine {

namespace {

// A node's listener is silent while its node is not running; one with a fixed priority needs only
// to be attached.
bool isListening(const EventListener& listener) {
    return listener.isAttached() && (!listener.getNode() || listener.getNode()->isRunning());
}

/// The callback is copied, since it may replace itself.
template <class Callback, class... Arguments>
auto callIfSet(Callback callback, Arguments&&... arguments) {
    using Result = typename Callback::result_type;
    // An empty `onBegan` yields false, so such a listener claims nothing.
    return callback ? callback(std::forward<Arguments>(arguments)...) : Result();
}

// Began has no branch here and would end up at `onCancelled`, so callers must deal with it first.
template <class Listener>
auto& afterBegan(Listener& listener, TouchPhase phase) {
    return phase == TouchPhase::Moved   ? listener.onMoved
           : phase == TouchPhase::Ended ? listener.onEnded
                                        : listener.onCancelled;
}

} // namespace

void EventDispatcher::addListener(const IntrusivePtr<EventListener>& listener, int priority) {
    listener->attach(nullptr);
    // Equal priorities keep the order in which they were added.
    _fixed.emplace(priority, listener);
}

void EventDispatcher::removeListener(EventListener* listener) {
    if (!listener)
        return;
    if (Node* node = listener->getNode())
        return node->removeListener(listener);
    // Detaching comes before erasing, so a round already under way, which holds its own pointers,
    // skips this listener.
    listener->detach();
    std::erase_if(_fixed, [listener](const auto& entry) { return entry.second == listener; });
}

template <class Listener>
std::vector<IntrusivePtr<Listener>> EventDispatcher::inTurn() const {
    std::vector<Node*> nodes;
    if (Scene* scene = Director::shared().getRunningScene()) {
        scene->forEachInDrawOrder([&](Node& node) {
            if (node.isRunning() && !node.getListeners().empty())
                nodes.push_back(&node);
        });
    }
    // The sort is stable and the result is read backwards, so what is drawn last is told first.
    // Nodes drawn as A, B, C with global orders 0, 1, 0 sort to A, C, B and are told as B, C, A.
    std::ranges::stable_sort(nodes, {}, &Node::getGlobalZOrder);

    std::vector<IntrusivePtr<Listener>> listeners;
    const auto take = [&](const IntrusivePtr<EventListener>& listener) {
        if (auto wanted = dynamic_pointer_cast<Listener>(listener))
            listeners.push_back(std::move(wanted));
    };
    // Priority -1 falls before the nodes, and 0 already falls after them.
    const auto afterNodes = _fixed.lower_bound(0);
    for (auto entry = _fixed.begin(); entry != afterNodes; ++entry)
        take(entry->second);
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node)
        std::ranges::for_each((*node)->getListeners(), take);
    for (auto entry = afterNodes; entry != _fixed.end(); ++entry)
        take(entry->second);
    return listeners;
}

template <class Listener, class Tell>
void EventDispatcher::tellInTurn(const std::vector<IntrusivePtr<Listener>>& listeners, Event& event, const Tell& tell) {
    for (const auto& listener : listeners) {
        // A node may remove itself in its own callback.
        const IntrusivePtr<Node> held = listener->getNode();
        if (!event.isStopped() && isListening(*listener))
            tell(*listener);
    }
}

void EventDispatcher::dispatchTouch(TouchPhase phase, int id, Vec2 location) {
    // A finger that lands while its id is still down first ends its old gesture, so the old
    // claimants are released. If the id is not down, the inner call returns at once.
    if (phase == TouchPhase::Began)
        dispatchTouch(TouchPhase::Cancelled, id, location);
    else if (!_fingers.contains(id))
        return;

    // The watchers are gathered before any touch listener runs, so one that is added in a callback
    // misses this event. The one `Event` serves both rounds: stopping it among the touch listeners
    // silences the watchers too.
    const auto watchers = inTurn<MultiTouchListener>();
    Event event;
    Finger finger;
    if (phase == TouchPhase::Began) {
        finger.touch = make_intrusive<Touch>(id, location);
        offer(finger, event);
        _fingers[id] = finger;
    } else {
        finger = _fingers[id];
        finger.touch->moveTo(location);
        // The entry goes before the callbacks run, so a callback that cancels all touches cannot
        // end this finger twice. The local copy keeps the touch and its claimants alive.
        if (phase != TouchPhase::Moved)
            _fingers.erase(id);
        follow(finger, phase, event);
    }

    if (!finger.swallowed) {
        tellInTurn(watchers, event, [&](MultiTouchListener& watcher) {
            callIfSet(phase == TouchPhase::Began ? watcher.onBegan : afterBegan(watcher, phase), Touches{finger.touch},
                      event);
        });
    }
}

void EventDispatcher::offer(Finger& finger, Event& event) {
    tellInTurn(inTurn<TouchListener>(), event, [&](TouchListener& listener) {
        // `tellInTurn` goes on after a swallow, so the flag is tested for each listener. If A
        // claims without swallowing and B claims and swallows, both become claimants and C is
        // never asked.
        if (!finger.swallowed && callIfSet(listener.onBegan, *finger.touch, event)) {
            finger.claimants.emplace_back(&listener);
            finger.swallowed = listener.swallows;
        }
    });
}

// Each claimant still attached learns of the end in some form. If A stops the event in `onEnded`,
// B gets `onCancelled` instead; a missed move is simply dropped.
void EventDispatcher::follow(const Finger& finger, TouchPhase phase, Event& event) {
    for (const auto& claimant : finger.claimants) {
        const IntrusivePtr<Node> held = claimant->getNode();
        if (!event.isStopped() && isListening(*claimant))
            callIfSet(afterBegan(*claimant, phase), *finger.touch, event);
        else if (phase != TouchPhase::Moved && claimant->isAttached())
            callIfSet(claimant->onCancelled, *finger.touch, event); // or a button covered in mid-press would stay down
    }
}

void EventDispatcher::cancelTouches() {
    // The loop runs over a copy, since each dispatch erases from `_fingers`. Passing the last
    // location makes the final delta zero.
    for (const auto& [id, finger] : std::map(_fingers))
        dispatchTouch(TouchPhase::Cancelled, id, finger.touch->getLocation());
}

void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    Event event;
    tellInTurn(inTurn<KeyboardListener>(), event, [&](KeyboardListener& listener) {
        callIfSet(pressed ? listener.onPressed : listener.onReleased, key, event);
    });
}

void EventDispatcher::dispatchScroll(float amount, Vec2 locationFromTop) {
    Event event;
    tellInTurn(inTurn<MouseListener>(), event,
               [&](MouseListener& listener) { callIfSet(listener.onScroll, amount, locationFromTop, event); });
}

void EventDispatcher::dispatchCustom(const std::string& name) {
    Event event;
    tellInTurn(inTurn<CustomListener>(), event, [&](CustomListener& listener) {
        if (listener.name == name)
            callIfSet(listener.onEvent, event);
    });
}

void EventDispatcher::focus(TextInput* input) {
    // The focus changes before anyone is told. If the previous input moves it again in its
    // callback, `input` no longer holds it and must not hear that it does.
    TextInput* previous = std::exchange(_focus, input);
    if (previous == input)
        return;
    if (previous)
        previous->onFocusChanged(false);
    if (input && _focus == input)
        input->onFocusChanged(true);
}

void EventDispatcher::forget(const TextInput* input) {
    if (_focus == input)
        _focus = nullptr;
}

// Claimants get no `onCancelled` from this; `cancelTouches` is what tells them. Custom listeners
// stay, so named events still reach them.
void EventDispatcher::reset() {
    _fingers.clear();
    _focus = nullptr;
    std::erase_if(_fixed, [](const auto& entry) { return !dynamic_pointer_cast<CustomListener>(entry.second); });
}

} // namespace engine
