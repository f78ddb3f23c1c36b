#pragma once

#include "engine/scene/Node.h"
#include "scenes/battle/components/UnitComponent.h"

/// The unit as a node of the world, and the unseen box in which a touch selects it.
class ComponentNode : public UnitComponent {
public:
    explicit ComponentNode(engine::Node* node);

    engine::Node* getNode() const { return _node; }
    engine::Node* getSelectNode() const { return _selectNode.get(); }

private:
    engine::Node* _node;
    IntrusivePtr<engine::Node> _selectNode;
};
