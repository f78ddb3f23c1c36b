#pragma once

#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollBar.h"

#include <optional>

namespace engine {

/// A window on a larger inner container, dragged by a finger or turned by the mouse wheel. Its children are those of
/// the container: adding, listing and finding them all go there.
class ScrollView : public Layout {
public:
    enum class Direction { Vertical, Horizontal, Both };

    ScrollView();

    Direction getDirection() const { return _direction; }
    void setDirection(Direction direction) { _direction = direction; }
    void setInertia(bool inertia) { _inertia = inertia; }
    void setBounce(bool bounce) { _bounce = bounce; }
    ScrollBar& scrollBar() const { return *_scrollBar; }

    Layout& innerContainer() const { return *_inner; }
    Vec2 getInnerPosition() const { return _inner->getPosition(); }
    void setInnerPosition(Vec2 position);
    Size getInnerSize() const { return _inner->getContentSize(); }
    /// Never less than the view's size. What is at the top left of the view stays there.
    void setInnerSize(Size size);

    /// How a glide moves: slowing down towards its end, or at one speed all the way.
    enum class Easing { Out, None };

    /// 0 is the left or top end, 100 the other; more or less is clamped. An axis that does not scroll is ignored.
    void scrollToPercent(Vec2 percent, float duration, Easing easing = Easing::Out);

    Type getLayoutType() const override { return _inner->getLayoutType(); }
    void setLayoutType(Type type) override { _inner->setLayoutType(type); }
    void doLayout() override { _inner->doLayout(); }

    using Layout::addChild;
    void addChild(const IntrusivePtr<Node>& child) override { _inner->addChild(child); }
    void removeChild(Node* child, bool withCleanup = true) override { _inner->removeChild(child, withCleanup); }
    void removeAllChildren(bool withCleanup = true) override { _inner->removeAllChildren(withCleanup); }
    const Children& getChildren() const override { return _inner->getChildren(); }

    void setContentSize(Size size) override;
    void onEnter() override;
    void update(float dt) override;

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

protected:
    void interceptTouch(TouchPhase phase, Widget& sender, Touch& touch) override;

    /// The finger has gone, leaving the container with that velocity in points a second.
    virtual void onReleased(Vec2 velocity);
    virtual void onWheel(float amount);
    /// Moves the container there; the position is kept within the limits.
    void glideTo(Vec2 position, float duration, Easing easing = Easing::Out);

private:
    struct Glide {
        Vec2 from, to;
        float duration, elapsed;
        Easing easing;
    };

    void track(TouchPhase phase, Widget& sender, Touch& touch);
    void drag(Vec2 by);
    void coast(float dt);
    Vec2 alongAxes(Vec2 vector) const;
    Vec2 withinLimits(Vec2 position) const;

    IntrusivePtr<Layout> _inner = make<Layout>();
    IntrusivePtr<ScrollBar> _scrollBar = make<ScrollBar>();
    Direction _direction = Direction::Vertical;
    bool _inertia = true;
    bool _bounce = false;

    /// The finger that scrolls, and the widget through which it is heard.
    IntrusivePtr<Touch> _finger;
    const Widget* _fingerHolder = nullptr;
    bool _dragging = false;
    Vec2 _draggedThisFrame;
    Vec2 _velocity;
    std::optional<Glide> _glide;
};

} // namespace engine
