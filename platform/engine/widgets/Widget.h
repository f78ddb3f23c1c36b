#pragma once

#include "engine/input/Listeners.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that can be pressed. Widgets are what layouts place, and they pass their touches on to the widget above them,
/// which is how a list scrolls under a finger that landed on one of its buttons.
class Widget : public Node {
public:
    using TouchCallback = std::function<void(RefCounted* sender, TouchPhase phase)>;
    using ClickCallback = std::function<void(RefCounted* sender)>;

    Widget();

    bool isEnabled() const { return _enabled; }
    /// A disabled widget takes no touches and shows its disabled look.
    void setEnabled(bool enabled) { changeLook(_enabled, enabled); }
    bool isHighlighted() const { return _highlighted; }
    /// A press ends in a click only if the widget is still highlighted.
    void setHighlighted(bool highlighted) { changeLook(_highlighted, highlighted); }

    bool isTouchEnabled() const { return static_cast<bool>(_listener); }
    void setTouchEnabled(bool enabled);
    bool swallowsTouches() const { return _swallows; }
    void setSwallowTouches(bool swallow);
    bool propagatesTouches() const { return _propagates; }
    void setPropagateTouches(bool propagate) { _propagates = propagate; }

    /// There is one of each. A release outside the widget is a cancel; a click comes after `Ended`.
    void setTouchCallback(TouchCallback callback) { _touchCallback = std::move(callback); }
    void setClickCallback(ClickCallback callback) { _clickCallback = std::move(callback); }
    const ClickCallback& getClickCallback() const { return _clickCallback; }

    /// Whether the widget shows at that point of the screen; its opacity does not count.
    bool hitTest(Vec2 world) const;

    float getRightBoundary() const { return getBoundingBox().maxX(); }
    float getBottomBoundary() const { return getBoundingBox().minY(); }
    float getTopBoundary() const { return getBoundingBox().maxY(); }

    virtual bool onTouchBegan(Touch& touch);
    virtual void onTouchMoved(Touch& touch);
    virtual void onTouchEnded(Touch& touch);
    virtual void onTouchCancelled(Touch& touch);

    /// Tells the nearest widget above of a touch that `sender` holds.
    void propagateTouch(TouchPhase phase, Widget& sender, Touch& touch);

protected:
    virtual void interceptTouch(TouchPhase phase, Widget& sender, Touch& touch) {
        propagateTouch(phase, sender, touch);
    }

    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    /// Calls the one of the three that fits.
    void showPressState();

private:
    void changeLook(bool& flag, bool value);
    void passOn(TouchPhase phase, Touch& touch);
    void report(TouchPhase phase);

    IntrusivePtr<TouchListener> _listener;
    TouchCallback _touchCallback;
    ClickCallback _clickCallback;
    bool _enabled = true;
    bool _highlighted = false;
    bool _swallows = true;
    bool _propagates = true;
};

} // namespace engine
