#pragma once

#include "base/IntrusivePtr.h"
#include "engine/scene/Node.h"

#include <memory>

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

/// The dashed ellipses that show a selected unit's reach. Few units are ever selected, so the many marker nodes are
/// built on first use.
class RadiusRing {
public:
    RadiusRing();
    ~RadiusRing();

    /// Keeps a copy of the layout element.
    void describe(const pugi::xml_node& element);
    /// Null without a usable description.
    engine::Node* build();
    /// Null unless it is in the scene.
    engine::Node* shownNode() const { return _node && _node->getParent() ? _node.get() : nullptr; }

    void show(float radius, float blindRadius);
    void hide();

private:
    void arrange(std::string_view group, float radius);

    std::unique_ptr<pugi::xml_document> _description;
    IntrusivePtr<engine::Node> _node;
};
