/*
 * Lets a finger lift an ability's picture, carry it across the screen and drop it. A touch begins
 * as a button's; once it has gone far enough, onDragStart() moves the node from its parent to the
 * scene, and onDragFinish() reports a drop and puts the node back. _home is set exactly while the
 * node is lifted and decides where each touch event goes. Changes in the model only renew the
 * picture and _canDrag.
 */
#include "windows/abilities/AbilityItemDragNode.h"

#include "app/client/Model.h"
#include "engine/app/Director.h"
#include "engine/scene/Scene.h"
#include "windows/abilities/Charges.h"
#include "windows/common/Parts.h"

namespace {

constexpr float kDragThreshold = 20;
constexpr int kLiftedZ = 9999;
constexpr int kHomeZ = -1;

} // namespace

bool AbilityItemDragNode::init() {
    if (!Button::init())
        return false;
    _subscriptions.add(MODEL().observerAbilitySlotChanged, this, &AbilityItemDragNode::onAbilitiesChanged);
    _subscriptions.add(MODEL().observerAbilityChanged, this, &AbilityItemDragNode::onAbilitiesChanged);
    return true;
}

void AbilityItemDragNode::setData(const zr::DataAbility* ability) {
    _ability = ability;
    onAbilitiesChanged();
}

void AbilityItemDragNode::setUnselectMode() {
    _unselectMode = true;
    onAbilitiesChanged();
}

void AbilityItemDragNode::onAbilitiesChanged() {
    // Without an ability the node stays fixed; its last picture and count are left as they were.
    _canDrag = false;
    if (!_ability)
        return;
    const int charges = chargesOf(_ability);
    const bool selected = USER()->system_abilities->is_ability_selected(_ability);
    // A card's node needs a charge and an ability that is in no slot yet. A slot's node needs only
    // that its ability is selected, so it can be dragged out even at 0 charges.
    _canDrag = _unselectMode ? selected : !selected && charges > 0;
    setTextAt(this, "content/count", formatCharges(charges));
    setImageAt(this, "content/item", _ability->visual.icon);
}

void AbilityItemDragNode::onTouchMoved(engine::Touch& touch) {
    const engine::Vec2 way = touch.getLocation() - touch.getStartLocation();
    // _canDrag matters only at the lift; a change in the model does not stop a drag under way.
    if (!isDragging() && _canDrag && way.length() > kDragThreshold) {
        if (propagatesTouches())
            propagateTouch(engine::TouchPhase::Cancelled, *this, touch);
        onDragStart();
    }
    if (isDragging())
        setPosition(_dragStart + way);
    else if (propagatesTouches())
        propagateTouch(engine::TouchPhase::Moved, *this, touch);
}

// A drag ends without the button's own handling, so it does not count as a click.
void AbilityItemDragNode::onTouchEnded(engine::Touch& touch) {
    if (isDragging())
        onDragFinish(true);
    else
        Button::onTouchEnded(touch);
}

void AbilityItemDragNode::onTouchCancelled(engine::Touch& touch) {
    if (isDragging())
        onDragFinish(false);
    else
        Button::onTouchCancelled(touch);
}

void AbilityItemDragNode::cancelDrag() {
    if (isDragging())
        onDragFinish(false);
}

void AbilityItemDragNode::onDragStart() {
    partAt(this, "content").setCascadeOpacity(false);
    float scaleOnScreen = 1;
    // The scene will not apply the scales of the parents left behind, so they are multiplied into
    // the node's own. A node at 1 in a card at 0.8 in a list at 0.5 is lifted at 0.4.
    for (const Node* node = this; node; node = node->getParent())
        scaleOnScreen *= node->getScale().x;

    _home = getParent();
    _homePosition = getPosition();
    _dragStart = toWorldSpace(getContentSize().toVec2() / 2);

    // Keeps the node alive between the two parents.
    const IntrusivePtr<Node> self = this;
    removeFromParent(false);
    setScale(scaleOnScreen);
    setPosition(_dragStart);
    engine::Director::shared().getRunningScene()->addChild(self, kLiftedZ);
    setHighlighted(false);
}

void AbilityItemDragNode::onDragFinish(bool dropped) {
    const IntrusivePtr<Node> self = this;
    // _home is emptied first, so a cancelDrag() from within the drop's observers finds no drag and
    // does nothing.
    const IntrusivePtr<Node> home = std::exchange(_home, nullptr);
    partAt(this, "content").setCascadeOpacity(true);
    setScale(1);
    // Must come before the node goes home: its position is a world point only while it hangs in
    // the scene.
    if (dropped)
        observerDropped.notify(this, getPosition());

    removeFromParent(false);
    setPosition(_homePosition);
    home->addChild(self, kHomeZ);
}
