#pragma once

#include "core/runtime/Exception.h"
#include "toolkit/nodes/NodeLookup.h"

// The parts of a layout that its class cannot do without. A missing one throws, naming it.

template <class T = engine::Node>
T* requirePath(engine::Node* root, const std::string& path) {
    if (T* part = dynamic_cast<T*>(getNodeByPath(root, path)))
        return part;
    throw Exception("The layout of \"" + root->getName() + "\" has no fitting node at \"" + path + '"');
}

template <class T = engine::Node>
T* requireName(engine::Node* root, const std::string& name) {
    if (T* part = findNodeWithName<T>(root, name))
        return part;
    throw Exception("The layout of \"" + root->getName() + "\" has no fitting node named \"" + name + '"');
}
