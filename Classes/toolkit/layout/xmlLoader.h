#pragma once

#include "engine/scene/Node.h"
#include "toolkit/layout/ActionLoader.h"
#include "toolkit/layout/CallbackProviders.h"
#include "toolkit/layout/Documents.h"
#include "toolkit/layout/Macros.h"
#include "toolkit/properties/Properties.h"

class EventBase;
class ParamCollection;

namespace xmlLoader {

// Turns layout files into trees of nodes; docs/layouts.md describes the form. A mistake builds nothing and says
// nothing. Only a tree built at depth 0 gets its `onLoaded`; templates are read one deeper.

/// `type`, when given, overrides the root's own.
IntrusivePtr<engine::Node> load_node(const std::string& path, const std::string& type = {}, int depth = 0);
IntrusivePtr<engine::Node> load_node(pugi::xml_node element, const std::string& type = {}, int depth = 0);

/// Empty unless the root is a T.
template <class T>
IntrusivePtr<T> load_node(const std::string& path) {
    return dynamic_pointer_cast<T>(load_node(path));
}

/// Reads into a node that exists.
void load(engine::Node* node, pugi::xml_node element, int depth = 0);
void load(engine::Node* node, const std::string& path, int depth = 0);

/// The node for a child element, before the element's own content is read: found by path, or built.
IntrusivePtr<engine::Node> getorbuild_node(engine::Node* parent, pugi::xml_node element, int depth = 0);
IntrusivePtr<engine::Node> load_child(engine::Node* parent, pugi::xml_node element, int depth = 0);
void load_children(engine::Node* parent, pugi::xml_node children, int depth = 0);

/// The innermost node whose children are being built; null outside a load.
engine::Node* getParent();

/// The type that a file builds, through its templates.
std::string object_type(const std::string& path);

IntrusivePtr<EventBase> load_event(pugi::xml_node element);
void load_paramcollection(ParamCollection& collection, pugi::xml_node element);
void load_paramcollection(ParamCollection& collection, const std::string& path);

} // namespace xmlLoader
