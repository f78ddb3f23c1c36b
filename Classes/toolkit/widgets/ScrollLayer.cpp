/*
 * Keeps a scroll position and a zoom, changes them from touches, wheel and inertia, and hands them
 * to the node once a frame in `update`. Drag, pinch, wheel and inertia all end in `setScroll`,
 * which fits the zoom first and then the position for that zoom. The setters for sizes and limits
 * do not refit anything; the next `setScroll` does, such as the one in `onEnter`. `_fingers`
 * decides between drag and pinch, and inertia runs only while it is empty.
 */
#include "toolkit/widgets/ScrollLayer.h"

#include "engine/actions/Easing.h"
#include "engine/actions/Tweens.h"
#include "engine/app/Director.h"
#include "toolkit/layout/Macros.h"

#include <algorithm>

using engine::Event;
using engine::Touches;
using engine::Vec2;

namespace {

constexpr float kTapTolerance = 50;
constexpr float kZoomPerWheelStep = 0.2f;
constexpr float kInertiaPerPointMoved = 15;
/// In every frame, however long it is.
constexpr float kInertiaLoss = 6;

} // namespace

bool ScrollLayer::init() {
    // Not `LayerExt`'s: the camera must not close on the back key.
    if (!Layer::init()) // NOLINT(bugprone-parent-virtual-call)
        return false;
    _zoom = getScale().x;
    _scroll = getPosition();
    enableEventTouches();

    const auto wheel = make_intrusive<engine::MouseListener>();
    wheel->onScroll = [this](float amount, Vec2 fromTop, Event&) {
        // Each wheel step adds 0.2 to the zoom instead of multiplying it. The wheel's y counts
        // from the top, so with a design height of 768 a y of 100 becomes 668.
        setScroll(_zoom + amount * kZoomPerWheelStep,
                  {fromTop.x, engine::Director::shared().getDesignSize().height - fromTop.y});
    };
    addListener(wheel);
    return true;
}

bool ScrollLayer::setProperty(const std::string& keyword, const std::string& value) {
    // This is the size of what scrolls. The node's own content size comes from "visiblesize"
    // instead, and `scrollToPosition` takes the middle of the view from it.
    if (keyword == "contentsize")
        setContent(strToSize(value));
    else if (keyword == "visiblesize")
        setVisibled(strToSize(value));
    else if (keyword == "maxscale")
        setMaxScale(strToFloat(value));
    else if (keyword == "minscale")
        setMinScale(strToFloat(value));
    else
        return NodeExt::setProperty(keyword, value);
    return true;
}

Vec2 ScrollLayer::fitAt(float scale, Vec2 position) const {
    // With 1000 visible and 2000 of content at scale 1 the lowest x is -1000, so -1200 becomes
    // -1000 and 50 becomes 0. Content smaller than the view gives a positive lowest, which the
    // outer `min` turns into 0. The border raises the lowest y.
    const Vec2 lowest = _visibleArea.toVec2() - _content.toVec2() * scale + Vec2(0, _bottomBorder);
    return {std::min(0.f, std::max(position.x, lowest.x)), std::min(0.f, std::max(position.y, lowest.y))};
}

float ScrollLayer::fitScale(float scale) const {
    const auto covering = [this](float visible, float content) {
        return visible <= 0 ? 0 : content > 0 ? visible / content : _maxScale;
    };
    // A visible side of zero demands nothing, a content side of zero demands the maximum. The
    // maximum wins even over covering: 1000 visible over 400 of content needs 2.5 but gets the
    // default 2.
    return std::min(_maxScale, std::max({scale, covering(_visibleArea.width, _content.width),
                                         covering(_visibleArea.height, _content.height), _minScale}));
}

void ScrollLayer::setScroll(float scale, Vec2 focus) {
    const float zoom = fitScale(scale);
    // Uses the fitted zoom, so the view does not drift at a zoom limit. From zoom 1 to 2 with
    // focus 100 and scroll -300, the scroll becomes 100 - 400 * 2 = -700 before fitting, and
    // content point 400 stays at the focus. `_zoom` must still be the old one here.
    _scroll = fitAt(zoom, _zoom > 0 ? focus + (_scroll - focus) * (zoom / _zoom) : _scroll);
    _zoom = zoom;
}

void ScrollLayer::scrollToPosition(Vec2 point, float duration) {
    stopAccelerate();
    // At zoom 2 in a view 1000 wide, point 300 needs a scroll of 500 - 600 = -100.
    // `setScrollPosition` still fits it, so a point near an edge may end off the middle.
    const Vec2 target = getContentSize().toVec2() / 2 - point * _zoom;
    if (duration <= 0)
        return setScrollPosition(target);
    const auto glide = [this, start = _scroll, target](float t) { setScrollPosition(start.lerp(target, t)); };
    runAction(
        engine::ease(engine::floatAction(duration, 0, 1, glide), engine::curves::inOut(engine::curves::powerIn(2))));
}

void ScrollLayer::accelerateOnTouchMove(Vec2 movement) {
    // A movement of 10 points in a frame gives a speed of 150 points a second, which `accelerate`
    // uses up in 25 frames.
    _inertiaSpeed = movement.length() * kInertiaPerPointMoved;
    _inertiaDirection = movement.normalized();
}

void ScrollLayer::accelerate(float dt) {
    if (_inertiaSpeed <= 0 || !_fingers.empty())
        return;
    _scroll += _inertiaDirection * (_inertiaSpeed * dt);
    _inertiaSpeed -= kInertiaLoss;
    setScroll(_zoom, _scroll);
}

void ScrollLayer::enableEventTouches() {
    if (_touchListener)
        return;
    _touchListener = make_intrusive<engine::MultiTouchListener>();
    _touchListener->onBegan = [this](const Touches& touches, Event&) { touchesBegan(touches); };
    _touchListener->onMoved = [this](const Touches& touches, Event&) { touchesMoved(touches); };
    _touchListener->onEnded = [this](const Touches& touches, Event&) { touchesEnded(touches); };
    _touchListener->onCancelled = [this](const Touches&, Event&) { touchesCancelled(); };
    addListener(_touchListener);
}

bool ScrollLayer::disableEventTouches() {
    removeListener(std::exchange(_touchListener, nullptr).get());
    touchesCancelled();
    return true;
}

void ScrollLayer::addTouchable(const IntrusivePtr<engine::Node>& node, std::function<void()> callback) {
    _touchables.emplace_back(node, std::move(callback));
}

bool ScrollLayer::checkTouchableNode(Vec2 point) {
    if (_gestureStart.distance(_scroll) > kTapTolerance)
        return false;
    for (const auto& [node, callback] : _touchables) {
        const Vec2 local = node->toNodeSpace(point);
        const engine::Size size = node->getContentSize();
        if (local.x > 0 && local.x < size.width && local.y > 0 && local.y < size.height) {
            // The copy stays valid if the callback itself adds a touchable and the vector moves
            // its elements.
            const auto tapped = callback;
            tapped();
            return true;
        }
    }
    return false;
}

bool ScrollLayer::holds(const engine::Touch& touch) const {
    return std::ranges::any_of(_fingers, [&](const auto& finger) { return finger->getId() == touch.getId(); });
}

bool ScrollLayer::touchesBegan(const Touches& touches) {
    for (const auto& touch : touches) {
        // The end of this finger's last gesture may have been kept from us.
        std::erase_if(_fingers, [&](const auto& finger) { return finger->getId() == touch->getId(); });
        if (_fingers.size() == 2)
            continue;
        _fingers.push_back(touch);
        if (_fingers.size() == 2) {
            _pinchDistance = _pinchStartDistance = fingerDistance();
        } else {
            _gestureStart = _scroll;
            _moved = false;
            _lastMovement = {};
            _lastMovementFrames = 1;
            _framesSinceMove = 0;
        }
    }
    return _moved;
}

bool ScrollLayer::touchesMoved(const Touches& touches) {
    // Another finger may be on the screen as well, dragging a unit, say: it must not move the view.
    const auto own = std::ranges::find_if(touches, [this](const auto& touch) { return holds(*touch); });
    if (own == touches.end())
        return _moved;
    if (_fingers.size() == 2) {
        pinch();
    } else {
        drag((*own)->getDelta());
    }
    return _moved;
}

void ScrollLayer::drag(Vec2 movement) {
    _scroll += movement;
    setScroll(_zoom, _scroll);
    // A finger reports once a frame, and its movement since the last report is its speed. A mouse reports as often as
    // it likes: what it moved in one frame adds up, and a jump over frames without a report is spread over them.
    if (_framesSinceMove > 0) {
        _lastMovement = {};
        // A move of 30 after 3 updates counts as 10 a frame, while moves of 4 and 6 between two
        // updates add up to 10.
        _lastMovementFrames = _framesSinceMove;
    }
    _lastMovement += movement;
    _framesSinceMove = 0;
    accelerateOnTouchMove(_lastMovement / static_cast<float>(_lastMovementFrames));
    // Measured on the fitted scroll, so pulling against an edge is no movement. Once set, the flag
    // lasts until a new gesture begins.
    _moved |= _gestureStart.distance(_scroll) > kTapTolerance;
}

void ScrollLayer::pinch() {
    const float distance = fingerDistance();
    // The ratio is to the previous report: fingers going from 100 to 150 apart multiply the zoom
    // by 1.5. A distance of zero gives no usable ratio and is only stored.
    if (const float before = std::exchange(_pinchDistance, distance); before > 0 && distance > 0)
        setScroll(_zoom * distance / before, _fingers[0]->getLocation().lerp(_fingers[1]->getLocation(), 0.5f));
    _moved |= std::abs(_pinchStartDistance - distance) > kTapTolerance;
}

bool ScrollLayer::touchesEnded(const Touches& touches) {
    for (const auto& touch : touches) {
        if (!holds(*touch))
            continue;
        const bool last = _fingers.size() == 1;
        std::erase_if(_fingers, [&](const auto& finger) { return finger->getId() == touch->getId(); });
        if (last)
            checkTouchableNode(touch->getLocation());
    }
    return _moved;
}

void ScrollLayer::onEnter() {
    // A scroll layer runs no "appearance".
    Node::onEnter(); // NOLINT(bugprone-parent-virtual-call)
    scheduleUpdate();
    setScroll(_zoom, _scroll);
    touchesCancelled();
}

void ScrollLayer::onExit() {
    touchesCancelled();
    LayerExt::onExit();
}

void ScrollLayer::update(float dt) {
    ++_framesSinceMove;
    accelerate(dt);
    setPosition(_scroll);
    setScale(_zoom);
}
