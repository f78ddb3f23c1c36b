/*
 * Turns the touches of one listener into highlights, callbacks and clicks. Every handler passes
 * its touch on to the widgets above and reports the phase to the touch callback. The highlight is
 * the state they share: it is set when a touch begins, follows the finger as it moves, and at the
 * end decides between a click and a cancel.
 */
#include "engine/widgets/Widget.h"

namespace engine {

Widget::Widget() {
    setAnchor({0.5f, 0.5f});
    setCascadeColor(true);
}

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == isTouchEnabled())
        return;
    if (!enabled) {
        // The member is emptied first, so `isTouchEnabled` is already false during the removal,
        // while the temporary holds its reference until the call returns.
        removeListener(std::exchange(_listener, nullptr).get());
        return setHighlighted(false);
    }
    _listener = make_intrusive<TouchListener>();
    _listener->swallows = _swallows;
    _listener->onBegan = [this](Touch& touch, Event&) { return onTouchBegan(touch); };
    _listener->onMoved = [this](Touch& touch, Event&) { onTouchMoved(touch); };
    _listener->onEnded = [this](Touch& touch, Event&) { onTouchEnded(touch); };
    _listener->onCancelled = [this](Touch& touch, Event&) { onTouchCancelled(touch); };
    addListener(_listener);
}

void Widget::setSwallowTouches(bool swallow) {
    _swallows = swallow;
    if (_listener)
        _listener->swallows = swallow;
}

bool Widget::hitTest(Vec2 world) const {
    if (!isShown() || !containsWorldPoint(world))
        return false;
    // A point inside the widget can still be cut off by an ancestor that clips, such as the part
    // of a button scrolled out of its list.
    for (const Node* above = getParent(); above; above = above->getParent()) {
        if (above->clipsChildren() && !above->containsWorldPoint(world))
            return false;
    }
    return true;
}

bool Widget::onTouchBegan(Touch& touch) {
    if (!_enabled || !hitTest(touch.getLocation()))
        return false;
    setHighlighted(true);
    passOn(TouchPhase::Began, touch);
    report(TouchPhase::Began);
    return true;
}

void Widget::onTouchMoved(Touch& touch) {
    setHighlighted(hitTest(touch.getLocation()));
    passOn(TouchPhase::Moved, touch);
    report(TouchPhase::Moved);
}

void Widget::onTouchEnded(Touch& touch) {
    passOn(TouchPhase::Ended, touch);
    // Read after `passOn`, because a widget above may have taken the highlight away to cancel the
    // click, and before the next line clears it.
    const bool isClick = _highlighted && _enabled && hitTest(touch.getLocation());
    setHighlighted(false);
    report(isClick ? TouchPhase::Ended : TouchPhase::Cancelled);
    // The copy keeps the callable alive if it sets another click callback while it runs.
    if (const ClickCallback callback = _clickCallback; callback && isClick)
        callback(this);
}

void Widget::onTouchCancelled(Touch& touch) {
    passOn(TouchPhase::Cancelled, touch);
    setHighlighted(false);
    report(TouchPhase::Cancelled);
}

void Widget::propagateTouch(TouchPhase phase, Widget& sender, Touch& touch) {
    for (Node* above = getParent(); above; above = above->getParent()) {
        // The nearest widget alone is called here; the touch climbs further because
        // `interceptTouch` by default calls `propagateTouch` again.
        if (const IntrusivePtr<Widget> widget = dynamic_cast<Widget*>(above))
            return widget->interceptTouch(phase, sender, touch);
    }
}

void Widget::showPressState() {
    if (!_enabled)
        onPressStateChangedToDisabled();
    else if (_highlighted)
        onPressStateChangedToPressed();
    else
        onPressStateChangedToNormal();
}

void Widget::changeLook(bool& flag, bool value) {
    if (std::exchange(flag, value) != value)
        showPressState();
}

void Widget::passOn(TouchPhase phase, Touch& touch) {
    if (_propagates)
        propagateTouch(phase, *this, touch);
}

void Widget::report(TouchPhase phase) {
    if (const TouchCallback callback = _touchCallback)
        callback(this, phase);
}

} // namespace engine
