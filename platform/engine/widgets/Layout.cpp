/*
 * Places child widgets one after another from the top left corner. Changes only mark the
 * arrangement stale, and the next visit while visible does the work, so several changes between
 * two draws cost one pass.
 */
#include "engine/widgets/Layout.h"

namespace engine {

void Layout::setLayoutType(Type type) {
    _type = type;
    _stale = true;
}

void Layout::doLayout() {
    _stale = false;
    if (_type != Type::Horizontal && _type != Type::Vertical)
        return;

    sortChildren();
    Vec2 topLeft(0, getContentSize().height);
    // Both this call and the one in visit name their class, since ScrollView overrides them to
    // forward to its inner container.
    for (const auto& child : Node::getChildren()) {
        if (!dynamic_cast<Widget*>(child.get()))
            continue;
        const Rect box = child->getBoundingBox();
        // Shifts the child by its box's distance from the goal, whatever its anchor. In a column
        // 100 high, a first child 20 high has its top at 100, the next at 80.
        child->setPosition(topLeft + (child->getPosition() - Vec2(box.minX(), box.maxY())));
        topLeft += _type == Type::Horizontal ? Vec2(box.size.width, 0) : Vec2(0, -box.size.height);
    }
}

void Layout::addChild(const IntrusivePtr<Node>& child) {
    _stale = true;
    Widget::addChild(child);
}

void Layout::removeChild(Node* child, bool withCleanup) {
    _stale = true;
    Widget::removeChild(child, withCleanup);
}

void Layout::setContentSize(Size size) {
    _stale |= size != getContentSize();
    Widget::setContentSize(size);
}

void Layout::visit(Renderer& renderer, const DrawContext& parent) {
    if (_stale && isVisible())
        Layout::doLayout();
    Widget::visit(renderer, parent);
}

} // namespace engine
