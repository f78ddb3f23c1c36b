/*
 * Fills the target with nodes each time the event runs: first the ones built with the layout, then
 * a fresh one from each file path. loadXmlEntity collects both kinds while the layout is read, and
 * execute hands each node to place, which attaches it and sets its position and depth.
 */
#include "toolkit/events/EventCreateNode.h"

#include "core/runtime/Numbers.h"
#include "toolkit/layout/xmlLoader.h"
#include "toolkit/nodes/NodeExt.h"

void EventCreateNode::execute(NodeExt* context) {
    // The counted pointer keeps the parent alive while the nodes below are loaded and attached.
    const IntrusivePtr<engine::Node> parent = getTarget(context);
    if (!parent)
        return;
    for (const auto& node : _prepared) {
        // A prepared node that still hangs somewhere is left alone, so a second run adds it again
        // only after its removal. Entries are null where loading failed.
        if (node && !node->getParent())
            place(node, *parent, *context);
    }
    for (const std::string& path : _paths) {
        const xmlLoader::BookedDirectory booked(context);
        if (const auto node = xmlLoader::load_node(path))
            place(node, *parent, *context);
    }
}

void EventCreateNode::place(const IntrusivePtr<engine::Node>& node, engine::Node& parent, NodeExt& context) const {
    parent.addChild(node);
    const engine::Node* origin = context.as_node_pointer();
    // With the context at (100, 50), an offset of (10, 0) and the node at (0, 5), this gives (110,
    // 55), or (10, 0) without the context.
    node->setPosition(_byContext ? (origin ? origin->getPosition() : engine::Vec2()) + _offset + node->getPosition()
                                 : _offset);
    // Reads the position just set, so it must come second: an additional 1000 and a y of 55 give
    // 945.
    node->setLocalZOrder(truncateToInt(static_cast<float>(_additionalZ) - node->getPosition().y));
}

// An unknown posinfo_method leaves the mode as it was.
void EventCreateNode::setParam(const std::string& name, const std::string& value) {
    if (name == "additionalzorder")
        _additionalZ = strToInt(value);
    else if (name == "posinfo_offset")
        _offset = strToPoint(value);
    else if (name != "posinfo_method")
        EventBase::setParam(name, value);
    else if (value.empty() || value == "bycontext" || value == "offset")
        _byContext = value != "offset";
}

bool EventCreateNode::loadXmlEntity(const std::string& name, pugi::xml_node element) {
    if (name == "node") {
        _prepared.push_back(xmlLoader::load_node(element));
    } else if (name == "nodes") {
        for (const pugi::xml_node child : element.children())
            _prepared.push_back(xmlLoader::load_node(child));
    } else if (name == "path") {
        _paths.emplace_back(element.attribute("file").value());
    } else {
        return false;
    }
    return true;
}
