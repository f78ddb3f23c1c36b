#pragma once

#include "core/runtime/Observer.h"
#include "core/runtime/Subscriptions.h"
#include "toolkit/widgets/Button.h"

namespace zr {
class DataAbility;
}

/// An ability's picture, which a finger can lift out of its card or slot. While lifted it is a child of the scene, so
/// that no list clips it. A touch that stays put is an ordinary click.
class AbilityItemDragNode final : public Button {
public:
    /// With the node's centre, in world coordinates.
    Observer<void(AbilityItemDragNode* node, engine::Vec2 point)> observerDropped;

    bool init() override;

    const zr::DataAbility* getData() const { return _ability; }
    /// Null for none.
    void setData(const zr::DataAbility* ability);
    /// A slot's node: dragging it away takes the ability out.
    bool isUnselectMode() const { return _unselectMode; }
    void setUnselectMode();

    /// Puts a lifted node back without a drop.
    void cancelDrag();

    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;

private:
    void onAbilitiesChanged();
    void onDragStart();
    void onDragFinish(bool dropped);
    bool isDragging() const { return static_cast<bool>(_home); }

    const zr::DataAbility* _ability = nullptr;
    bool _unselectMode = false;
    bool _canDrag = false;
    /// The parent to go back to; held only during a drag.
    IntrusivePtr<engine::Node> _home;
    engine::Vec2 _homePosition;
    engine::Vec2 _dragStart;
    Subscriptions _subscriptions;
};
