#include "toolkit/layout/xmlLoader.h"

#include "base/ScopeExit.h"
#include "toolkit/events/EventBase.h"
#include "toolkit/layout/Diagnostics.h"
#include "toolkit/layout/mlObjectFactory.h"
#include "toolkit/nodes/NodeExt.h"
#include "toolkit/nodes/NodeLookup.h"

namespace xmlLoader {

using engine::Node;

namespace {

std::vector<Node*> _currentLoadedParent;

[[nodiscard]] auto asCurrentParent(Node* parent) {
    _currentLoadedParent.push_back(parent);
    return engine::ScopeExit([] { _currentLoadedParent.pop_back(); });
}

std::string expanded(pugi::xml_node element, const char* attribute) {
    return macros::parse(element.attribute(attribute).value());
}

void applyMacros(pugi::xml_node element) {
    for (const auto& [name, value] : ParamCollection(element.attribute("macroses").value()))
        macros::set(name, value);
}

IntrusivePtr<Node> build(const std::string& type) {
    auto node = mlObjectFactory::shared().build<Node>(type);
    if (!node)
        layoutDiagnostics::report("unknown node type", type);
    return node;
}

void readPart(Node* node, NodeExt* extension, pugi::xml_node part, int depth) {
    const std::string name = part.name();
    if (name == "children") {
        load_children(node, part, depth);
    } else if (name == "node") {
        const auto scope = asCurrentParent(node);
        load_child(node, part, depth);
    } else if (name == "macroses") {
        for (const pugi::xml_node macro : part.children())
            macros::set(macro.attribute("name").value(), macro.attribute("value").value());
    } else if (!extension) {
        layoutDiagnostics::report("a plain node ignores its element", name);
    } else if (name == "actions") {
        extension->loadActions(part);
    } else if (name == "events") {
        extension->loadEvents(part);
    } else {
        extension->loadXmlEntity(name, part);
    }
}

/// The element's own properties and parts. Its macros and its template have been applied by now.
void readContent(Node* node, pugi::xml_node element, int depth) {
    auto* extension = dynamic_cast<NodeExt*>(node);
    const BookedDirectory booked(extension);
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (attribute.name() != std::string_view("macroses"))
            setProperty(node, attribute.name(), attribute.value());
    }
    for (const pugi::xml_node part : element.children()) {
        if (part.type() == pugi::node_element)
            readPart(node, extension, part, depth);
    }
}

} // namespace

IntrusivePtr<Node> load_node(const std::string& path, const std::string& type, int depth) {
    const OpenLayout layout(path);
    return layout.root() ? load_node(layout.root(), type, depth) : nullptr;
}

IntrusivePtr<Node> load_node(pugi::xml_node element, const std::string& typeOverride, int depth) {
    applyMacros(element);
    const std::string type = typeOverride.empty() ? element.attribute("type").value() : typeOverride;
    const std::string templatePath = expanded(element, "template");
    if (element.attribute("validate"))
        return nullptr;

    IntrusivePtr<Node> node = templatePath.empty() ? build(type) : load_node(templatePath, type, depth + 1);
    if (!node)
        return nullptr;
    readContent(node.get(), element, templatePath.empty() ? depth : depth + 1);
    if (auto* extension = dynamic_cast<NodeExt*>(node.get()); extension && depth == 0)
        extension->onLoaded();
    return node;
}

void load(Node* node, pugi::xml_node element, int depth) {
    if (!node)
        return;
    applyMacros(element);
    if (const std::string templatePath = element.attribute("template").value(); !templatePath.empty())
        load(node, templatePath, depth + 1);
    readContent(node, element, depth);
}

void load(Node* node, const std::string& path, int depth) {
    const OpenLayout layout(path);
    load(node, layout.root(), depth);
}

IntrusivePtr<Node> getorbuild_node(Node* parent, pugi::xml_node element, int depth) {
    const std::string type = expanded(element, "type");
    const std::string name = expanded(element, "name");
    const std::string path = expanded(element, "path");
    const std::string templatePath = expanded(element, "template");
    if (name.find(":validate") != std::string::npos || name.find(":dev") != std::string::npos)
        return nullptr;
    applyMacros(element);

    IntrusivePtr<Node> node = path.empty() ? nullptr : getNodeByPath(parent, path);
    if (!path.empty() && !node && type.empty() && templatePath.empty()) {
        layoutDiagnostics::report("no node at the path", path);
        return nullptr;
    }
    if (node && !templatePath.empty())
        load(node.get(), templatePath, depth);
    else if (!templatePath.empty())
        node = load_node(templatePath, type, depth);
    return node ? node : build(type);
}

IntrusivePtr<Node> load_child(Node* parent, pugi::xml_node element, int depth) {
    IntrusivePtr<Node> node = getorbuild_node(parent, element, depth);
    if (!node)
        return nullptr;
    readContent(node.get(), element, depth);

    // A path can lead to the parent itself or to the root, and neither may become a child of its own tree.
    const Node* root = parent;
    while (root->getParent())
        root = root->getParent();
    if (!node->getParent() && node != root)
        parent->addChild(node);
    return node;
}

void load_children(Node* parent, pugi::xml_node children, int depth) {
    if (children.attribute("validate"))
        return;
    const auto scope = asCurrentParent(parent);
    for (const pugi::xml_node child : children.children("node"))
        load_child(parent, child, depth);
}

Node* getParent() {
    return _currentLoadedParent.empty() ? nullptr : _currentLoadedParent.back();
}

std::string object_type(const std::string& path) {
    const OpenLayout layout(path);
    const std::string type = layout.root().attribute("type").value();
    const std::string templatePath = layout.root().attribute("template").value();
    return type.empty() && !templatePath.empty() ? object_type(templatePath) : type;
}

IntrusivePtr<EventBase> load_event(pugi::xml_node element) {
    IntrusivePtr<EventBase> event = EventBase::create(element.name());
    if (!event) {
        layoutDiagnostics::report("unknown event", element.name());
        return nullptr;
    }
    for (const pugi::xml_attribute attribute : element.attributes())
        event->setParam(attribute.name(), macros::parse(attribute.value()));
    for (const pugi::xml_node entity : element.children())
        event->loadXmlEntity(entity.name(), entity);
    return event;
}

void load_paramcollection(ParamCollection& collection, pugi::xml_node element) {
    const auto firstGiven = [](const char* preferred, const char* other) { return *preferred ? preferred : other; };
    for (const pugi::xml_node entry : element.children()) {
        collection[firstGiven(entry.attribute("name").value(), entry.name())] =
            macros::parse(firstGiven(entry.attribute("value").value(), entry.child_value()));
    }
}

void load_paramcollection(ParamCollection& collection, const std::string& path) {
    const OpenLayout layout(path);
    load_paramcollection(collection, layout.root());
}

} // namespace xmlLoader
