#pragma once

#include "engine/input/Listeners.h"
#include "toolkit/nodes/LayerExt.h"

#include <array>

/// A layer larger than the screen, which one finger moves and two fingers or the wheel zoom; its content always covers
/// the visible area. Its own position is the scroll position and its own scale the zoom, both applied in `update`.
class ScrollLayer : public LayerExt {
public:
    bool init() override;
    using NodeExt::setProperty;
    /// "contentsize", "visiblesize", "maxscale" and "minscale".
    bool setProperty(const std::string& keyword, const std::string& value) override;

    void setContent(engine::Size size) { _content = size; }
    void setVisibled(engine::Size size) { setContentSize(_visibleArea = size); }
    float getMaxScale() const { return _maxScale; }
    void setMaxScale(float scale) { _maxScale = scale; }
    float getMinScale() const { return _minScale; }
    void setMinScale(float scale) { _minScale = scale; }
    void setBottomBorder(float height) { _bottomBorder = height; }

    engine::Vec2 getScrollPosition() const { return _scroll; }
    void setScrollPosition(engine::Vec2 position) { _scroll = fitPosition(position); }
    engine::Vec2 fitPosition(engine::Vec2 position) const { return fitAt(_zoom, position); }
    float fitScale(float scale) const;
    /// Zooms so that what is at `focus`, on the screen, stays there.
    void setScroll(float scale, engine::Vec2 focus);
    /// Brings a point of the content to the middle of the screen.
    void scrollToPosition(engine::Vec2 point, float duration);

    void stopAccelerate() { _inertiaSpeed = 0; }
    void accelerateOnTouchMove(engine::Vec2 movement);
    void accelerate(float dt);

    void enableEventTouches();
    /// A gesture in progress is cancelled.
    bool disableEventTouches();
    bool isEventTouchesEnabled() const { return static_cast<bool>(_touchListener); }

    void addTouchable(const IntrusivePtr<engine::Node>& node, std::function<void()> callback);
    /// Taps the first touchable at that point, unless the gesture has moved the view.
    bool checkTouchableNode(engine::Vec2 point);

    /// Each answers whether the gesture has moved the view by more than a tap may.
    bool touchesBegan(const engine::Touches& touches);
    bool touchesMoved(const engine::Touches& touches);
    bool touchesEnded(const engine::Touches& touches);
    void touchesCancelled() { _fingers.clear(); }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    engine::Vec2 fitAt(float scale, engine::Vec2 position) const;
    /// Whether it is one of this gesture's fingers.
    bool holds(const engine::Touch& touch) const;
    float fingerDistance() const { return _fingers[0]->getLocation().distance(_fingers[1]->getLocation()); }
    void pinch();
    void drag(engine::Vec2 movement);

    engine::Size _visibleArea;
    engine::Size _content;
    float _bottomBorder = 0;
    float _maxScale = 2;
    float _minScale = 0;
    engine::Vec2 _scroll;
    float _zoom = 1;

    IntrusivePtr<engine::MultiTouchListener> _touchListener;
    /// One drags, two pinch; further ones are ignored.
    engine::Touches _fingers;
    bool _moved = false;
    engine::Vec2 _gestureStart;
    float _pinchDistance = 0;
    float _pinchStartDistance = 0;

    engine::Vec2 _inertiaDirection;
    float _inertiaSpeed = 0;
    /// What the finger moved in the last frame that it moved in, and how many frames that movement stands for.
    engine::Vec2 _lastMovement;
    int _lastMovementFrames = 1;
    int _framesSinceMove = 0;
    std::vector<std::pair<IntrusivePtr<engine::Node>, std::function<void()>>> _touchables;
};
