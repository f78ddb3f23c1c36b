#pragma once

#include "core/runtime/Exception.h"
#include "toolkit/nodes/NodeLookup.h"

// How a class reaches the parts that its layout must have. A missing one throws an `Exception` that names it.

/// The node at a path below `root`.
template <class T = engine::Node>
T& partAt(engine::Node* root, std::string_view path) {
    T* part = getNodeByPath<T>(root, path);
    if (!part)
        throw Exception("the layout lacks the node " + std::string(path));
    return *part;
}

/// The first node of that name anywhere below `root`.
template <class T = engine::Node>
T& partNamed(engine::Node* root, std::string_view name) {
    T* part = findNodeWithName<T>(root, name);
    if (!part)
        throw Exception("the layout lacks the node " + std::string(name));
    return *part;
}
