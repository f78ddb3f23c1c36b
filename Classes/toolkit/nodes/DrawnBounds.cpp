/*
 * Walks a subtree depth first and merges the world-space boxes of its visible, sized nodes into
 * one optional rectangle, which stays empty until the first such box arrives.
 */
#include "toolkit/nodes/DrawnBounds.h"

namespace {

void gather(const engine::Node& node, std::optional<engine::Rect>& bounds) {
    const engine::Size size = node.getContentSize();
    // A node without a size adds nothing itself, yet its children are still visited.
    if (size.width > 0 && size.height > 0) {
        const engine::Rect own = node.getNodeToWorldTransform().apply(engine::Rect({}, size));
        bounds = bounds ? bounds->unite(own) : own;
    }
    for (const auto& child : node.getChildren()) {
        if (child->isVisible())
            gather(*child, bounds);
    }
}

} // namespace

std::optional<engine::Rect> drawnBounds(const engine::Node& node) {
    std::optional<engine::Rect> bounds;
    if (node.isShown())
        gather(node, bounds);
    return bounds;
}
