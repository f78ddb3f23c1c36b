#include "support/engine/Fitting.h"

#include "engine/app/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

#include <functional>

namespace support {

namespace {

enum class Clipped { skip, visit };

/// Calls `visit` for every shown node below `node`.
void forEachShown(const engine::Node& node, Clipped clipped, const std::function<void(const engine::Node&)>& visit) {
    for (const auto& child : node.getChildren()) {
        if (!child->isVisible() || child->getOpacity() == 0)
            continue;
        visit(*child);
        if (clipped == Clipped::visit || !child->clipsChildren())
            forEachShown(*child, clipped, visit);
    }
}

/// "panel/text" for a node that has a name, with the nearest named ancestor for one that has none.
std::string nameOf(const engine::Node& node) {
    std::string name = node.getName().empty() ? "?" : node.getName();
    for (const engine::Node* parent = node.getParent(); parent; parent = parent->getParent())
        if (!parent->getName().empty())
            return parent->getName() + "/" + name;
    return name;
}

} // namespace

std::vector<std::string> partsOffScreen(const engine::Node& root) {
    // Rounding of the frame's corners.
    constexpr float kSlack = 1;
    const engine::Size design = engine::Director::shared().getDesignSize();
    const engine::Rect screen(-kSlack, -kSlack, design.width + 2 * kSlack, design.height + 2 * kSlack);
    std::vector<std::string> outside;
    forEachShown(root, Clipped::skip, [&](const engine::Node& node) {
        // A clipping list is judged by its frame: what lies outside the screen cannot be scrolled into view.
        if (!dynamic_cast<const engine::Text*>(&node) && !dynamic_cast<const engine::Label*>(&node) &&
            !dynamic_cast<const engine::Button*>(&node) && !node.clipsChildren())
            return;
        const engine::Rect bounds = node.getNodeToWorldTransform().apply(engine::Rect({}, node.getContentSize()));
        if (!screen.contains({bounds.minX(), bounds.minY()}) || !screen.contains({bounds.maxX(), bounds.maxY()}))
            outside.push_back(nameOf(node));
    });
    return outside;
}

std::vector<std::string> textsShrunkBelow(const engine::Node& root, float share) {
    std::vector<std::string> shrunk;
    forEachShown(root, Clipped::visit, [&](const engine::Node& node) {
        const auto* widget = dynamic_cast<const engine::Text*>(&node);
        const auto* text = widget ? &widget->label() : dynamic_cast<const engine::Label*>(&node);
        if (text && !text->getString().empty() && text->getShownFontSize() < share * text->getFontSize())
            shrunk.push_back(nameOf(node) + " \"" + text->getString() + "\"");
    });
    return shrunk;
}

} // namespace support
