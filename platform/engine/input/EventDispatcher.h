#pragma once

#include "engine/input/Listeners.h"
#include "engine/input/TextInput.h"

#include <map>

namespace engine {

/// Takes input from the view, or from a test, to the listeners: fixed priorities below 0 first, then the running nodes
/// from front to back, then the other fixed priorities. A listener added meanwhile waits for the next event.
class EventDispatcher {
public:
    void addListener(const IntrusivePtr<EventListener>& listener, int priority);
    /// For a listener of either kind; null is ignored.
    void removeListener(EventListener* listener);

    /// `location` is in design points. A finger that is not down can only begin.
    void dispatchTouch(TouchPhase phase, int id, Vec2 location);
    void cancelTouches();
    void dispatchKey(KeyCode key, bool pressed);
    void dispatchScroll(float amount, Vec2 locationFromTop);
    void dispatchCustom(const std::string& name);

    /// Null when nothing holds the keyboard.
    TextInput* getFocus() const { return _focus; }
    void focus(TextInput* input);
    /// For an input that is being destroyed: it is not told.
    void forget(const TextInput* input);

    /// Forgets the fingers, the focus and the fixed input listeners.
    void reset();

private:
    struct Finger {
        IntrusivePtr<Touch> touch;
        std::vector<IntrusivePtr<TouchListener>> claimants;
        bool swallowed = false;
    };

    template <class Listener>
    std::vector<IntrusivePtr<Listener>> inTurn() const;
    template <class Listener, class Tell>
    void tellInTurn(const std::vector<IntrusivePtr<Listener>>& listeners, Event& event, const Tell& tell);

    void offer(Finger& finger, Event& event);
    void follow(const Finger& finger, TouchPhase phase, Event& event);

    std::multimap<int, IntrusivePtr<EventListener>> _fixed;
    std::map<int, Finger> _fingers;
    TextInput* _focus = nullptr;
};

} // namespace engine
