/*
 * Moves an inner container about behind a clipped view. Touches on the view and those its child
 * widgets pass to interceptTouch meet in track, which turns them into drags and at the end gives
 * onReleased a velocity. Each update then does one of three things, in this order of priority:
 * measure the finger's speed, advance a glide, or coast. Positions end up in setInnerPosition,
 * which also keeps the scroll bar in step.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/app/Director.h"

#include <algorithm>

namespace engine {

namespace {

/// How far a finger goes before it stops being a press.
constexpr float kDragThreshold = 16;
constexpr float kOverdragResistance = 0.4f;
// Rates, per second, at which things die away.
constexpr float kFriction = 3.5f;
constexpr float kSpringBack = 14;
constexpr float kVelocityMemory = 25;
constexpr float kRestingSpeed = 8;
constexpr float kWheelStep = 180;
constexpr float kWheelGlideSeconds = 0.15f;
constexpr std::uint8_t kScrollBarOpacity = 100;

} // namespace

ScrollView::ScrollView() {
    addProtectedChild(_inner, 0);
    addProtectedChild(_scrollBar, 1);
    _scrollBar->setOpacity(kScrollBarOpacity);
    setClipping(true);
    setTouchEnabled(true);

    const auto wheel = make_intrusive<MouseListener>();
    wheel->onScroll = [this](float amount, Vec2 fromTop, Event& event) {
        // The listener's y counts down from the top, while the hit test takes one that counts up
        // from the bottom.
        const Vec2 location(fromTop.x, Director::shared().getDesignSize().height - fromTop.y);
        if (isEnabled() && isTouchEnabled() && !_finger && hitTest(location)) {
            onWheel(amount);
            event.stopPropagation();
        }
    };
    addListener(wheel);
}

void ScrollView::setInnerPosition(Vec2 position) {
    const bool moved = position != getInnerPosition();
    _inner->setPosition(position);
    // The marks light up only for a real move in a running scene, not while the content is first
    // being set up.
    _scrollBar->follow(getContentSize(), _inner->getBoundingBox(), moved && isRunning());
}

void ScrollView::setInnerSize(Size size) {
    // The container's y is that of its bottom edge, so a new height alone would shift the top. In
    // a view 400 high, a container of 600 at y = -200 has its top at 400; grown to 800, it must go
    // to -400.
    const float top = _inner->getTopBoundary();
    const Size view = getContentSize();
    _inner->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    _inner->setPosition(withinLimits({getInnerPosition().x, top - getInnerSize().height}));
    // Setting the same position again counts as no move, so the bar learns the new sizes without
    // showing itself.
    setInnerPosition(getInnerPosition());
}

void ScrollView::setContentSize(Size size) {
    // Must come before the base call, while getContentSize still gives the old height: the
    // difference keeps the same content at the view's top edge.
    _inner->setPositionY(getInnerPosition().y + size.height - getContentSize().height);
    Layout::setContentSize(size);
    setInnerSize(getInnerSize());
}

void ScrollView::scrollToPercent(Vec2 percent, float duration, Easing easing) {
    const Vec2 slack = getContentSize().toVec2() - getInnerSize().toVec2();
    // y runs upwards, so the vertical percentage is reversed. For 1000 of content in a view 400
    // high, 0 percent is y = -600, 25 is -450 and 100 is 0.
    const Vec2 goal(slack.x * percent.x / 100, slack.y * (1 - percent.y / 100));
    if (std::isfinite(goal.x + goal.y))
        glideTo(getInnerPosition() + alongAxes(goal - getInnerPosition()), duration, easing);
}

void ScrollView::glideTo(Vec2 position, float duration, Easing easing) {
    // Old motion is dropped even for a jump; otherwise the next update would carry on with it and
    // move the container away again.
    _velocity = {};
    _glide.reset();
    if (duration > 0)
        _glide = {getInnerPosition(), withinLimits(position), duration, 0, easing};
    else
        setInnerPosition(withinLimits(position));
}

void ScrollView::onEnter() {
    Layout::onEnter();
    scheduleUpdate();
}

void ScrollView::update(float dt) {
    if (dt <= 0)
        return;
    if (_finger) {
        // The old speed's weight depends on dt, so the smoothing is the same at any frame rate:
        // after 1/60 second about 66 percent remains. Taking the distance and clearing it lets the
        // speed die away under a finger that rests.
        _velocity = (std::exchange(_draggedThisFrame, {}) / dt).lerp(_velocity, std::exp(-kVelocityMemory * dt));
    } else if (_glide) {
        // `left` falls from 1 to 0. With Easing::Out it is cubed, so at half time 0.125 of the way
        // remains; at 0 the container stands exactly on the goal.
        const float left = std::max(0.f, 1 - (_glide->elapsed += dt) / _glide->duration);
        setInnerPosition(_glide->to.lerp(_glide->from, _glide->easing == Easing::Out ? left * left * left : left));
        if (left == 0)
            _glide.reset();
    } else {
        coast(dt);
    }
}

void ScrollView::coast(float dt) {
    const Vec2 position = getInnerPosition() + _velocity * dt;
    const Vec2 limit = withinLimits(position);
    const Vec2 excess = position - limit;
    // Beyond the limits the speed dies eight times as fast, at 28 a second instead of 3.5, so that
    // the spring can pull the container back.
    _velocity *= std::exp(-(excess == Vec2() ? kFriction : 2 * kSpringBack) * dt);
    if (_velocity.length() < kRestingSpeed)
        _velocity = {};
    // With bounce, an excess over one point shrinks a little each frame; a smaller one, or any
    // without bounce, is cut off at once.
    setInnerPosition(_bounce && excess.length() > 1 ? limit + excess * std::exp(-kSpringBack * dt) : limit);
}

bool ScrollView::onTouchBegan(Touch& touch) {
    const bool pressed = Layout::onTouchBegan(touch);
    if (pressed)
        track(TouchPhase::Began, *this, touch);
    return pressed;
}

void ScrollView::onTouchMoved(Touch& touch) {
    Layout::onTouchMoved(touch);
    track(TouchPhase::Moved, *this, touch);
}

void ScrollView::onTouchEnded(Touch& touch) {
    track(TouchPhase::Ended, *this, touch);
    Layout::onTouchEnded(touch);
}

void ScrollView::onTouchCancelled(Touch& touch) {
    track(TouchPhase::Cancelled, *this, touch);
    Layout::onTouchCancelled(touch);
}

void ScrollView::interceptTouch(TouchPhase phase, Widget& sender, Touch& touch) {
    if (isEnabled() && isTouchEnabled())
        track(phase, sender, touch);
    Layout::interceptTouch(phase, sender, touch);
}

void ScrollView::track(TouchPhase phase, Widget& sender, Touch& touch) {
    // A touch that a child does not swallow arrives twice. The view's own hearing wins, as it outlasts any child.
    if (phase == TouchPhase::Began && (_finger != &touch || &sender == this)) {
        // The latest finger to go down takes over, and further events from an earlier one are
        // ignored below.
        _finger = &touch;
        _fingerHolder = &sender;
        _dragging = false;
        _velocity = _draggedThisFrame = {};
        _glide.reset();
    }
    if (_finger != &touch)
        return;

    if (phase == TouchPhase::Moved) {
        // Measured from where the touch began and only along the scrolling axes, so a sideways
        // move in a vertical view does not count. Once set, it holds until the next touch begins,
        // even if the finger returns.
        _dragging |= alongAxes(touch.getLocation() - touch.getStartLocation()).length() > kDragThreshold;
        if (_dragging)
            sender.setHighlighted(false);
        // Only the holder's hearing drags, or a touch that arrives twice would move the content
        // twice as far. The highlight above is taken from either sender.
        if (_dragging && &sender == _fingerHolder)
            drag(alongAxes(toNodeSpace(touch.getLocation()) - toNodeSpace(touch.getPreviousLocation())));
    } else if (phase != TouchPhase::Began) {
        // Cleared before onReleased, so that a second hearing of the same end is ignored. A
        // cancelled touch leaves no speed behind.
        _finger = nullptr;
        onReleased(phase == TouchPhase::Ended ? _velocity : Vec2());
    }
}

void ScrollView::drag(Vec2 by) {
    const Vec2 from = getInnerPosition();
    const bool overdragged = withinLimits(from + by) != from + by;
    // With bounce, a move that would leave the limits is cut to 40 percent: 10 points of finger
    // give 4 of content.
    setInnerPosition(_bounce ? from + by * (overdragged ? kOverdragResistance : 1) : withinLimits(from + by));
    // Counts what the container really moved, so resistance and limits lower the release speed
    // too.
    _draggedThisFrame += getInnerPosition() - from;
}

void ScrollView::onReleased(Vec2 velocity) {
    _velocity = _inertia ? velocity : Vec2();
}

void ScrollView::onWheel(float amount) {
    const Vec2 step = _direction == Direction::Horizontal ? Vec2(amount, 0) : Vec2(0, -amount);
    // Starts from the goal of a running glide rather than the present position, so quick turns add
    // up: three steps of 1 go 540 points, limits permitting.
    glideTo((_glide ? _glide->to : getInnerPosition()) + step * kWheelStep, kWheelGlideSeconds);
}

Vec2 ScrollView::alongAxes(Vec2 vector) const {
    return {_direction == Direction::Vertical ? 0 : vector.x, _direction == Direction::Horizontal ? 0 : vector.y};
}

Vec2 ScrollView::withinLimits(Vec2 position) const {
    // Zero or below, as the container is never smaller than the view. Each axis may run from here
    // to 0.
    const Vec2 lowest = getContentSize().toVec2() - getInnerSize().toVec2();
    return {std::min(0.f, std::max(position.x, lowest.x)), std::min(0.f, std::max(position.y, lowest.y))};
}

} // namespace engine
