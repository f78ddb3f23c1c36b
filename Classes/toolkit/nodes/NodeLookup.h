#pragma once

#include "engine/scene/Node.h"

// Each gives null when it finds nothing, or starts from null.

/// Names joined by "/": ".." is the parent, "." the node itself, and a leading "/" starts at the scene.
engine::Node* getNodeByPath(engine::Node* node, std::string_view path);
engine::Node* getNodeByTagsPath(engine::Node* node, const std::vector<int>& tags);

/// Null when the node at the path is no T.
template <class T>
T* getNodeByPath(engine::Node* node, std::string_view path) {
    return dynamic_cast<T*>(getNodeByPath(node, path));
}

/// The first T of that name, depth first, beginning with the node itself.
template <class T = engine::Node>
T* findNodeWithName(engine::Node* node, std::string_view name) {
    if (!node)
        return nullptr;
    if (T* self = node->getName() == name ? dynamic_cast<T*>(node) : nullptr)
        return self;
    for (const auto& child : node->getChildren()) {
        if (T* found = findNodeWithName<T>(child.get(), name))
            return found;
    }
    return nullptr;
}
