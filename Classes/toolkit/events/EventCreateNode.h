#pragma once

#include "toolkit/events/EventBase.h"

/// Adds nodes to the target: those written in the event, which are built once, and a new one from each "path".
/// The lower a node is placed, the further in front it is drawn.
class EventCreateNode final : public EventBase {
public:
    void execute(NodeExt* context) override;
    void setParam(const std::string& name, const std::string& value) override;
    bool loadXmlEntity(const std::string& name, pugi::xml_node element) override;

private:
    void place(const IntrusivePtr<engine::Node>& node, engine::Node& parent, NodeExt& context) const;

    engine::Vec2 _offset;
    /// Whether the context's position and the node's own are added to the offset.
    bool _byContext = true;
    engine::Node::Children _prepared;
    std::vector<std::string> _paths;
    int _additionalZ = 0;
};
