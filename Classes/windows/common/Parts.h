#pragma once

#include "core/runtime/Exception.h"
#include "toolkit/nodes/NodeLookup.h"

// How a screen reaches the parts that its layout must have. A missing one throws an `Exception` that names it.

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

/// Shows the text as it is, with no keys or macros expanded.
void setTextAt(engine::Node* root, std::string_view path, const std::string& text);
void setImageAt(engine::Node* root, std::string_view path, const std::string& image);

/// Lays a row out again and makes it as wide as its children.
void fitToChildren(engine::Node& row);
/// Sets a text, and fits the row that is its parent.
void setTextInRow(engine::Node* root, std::string_view path, const std::string& text);
