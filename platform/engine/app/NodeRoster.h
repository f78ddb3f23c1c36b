#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The running nodes that have one kind of work to do each frame, in the order they enrolled. Nodes may come and go
/// while it is walked; newcomers wait for the next walk.
class NodeRoster {
public:
    static NodeRoster ofUpdates() { return {&Node::_updatePlace, &Node::update}; }
    static NodeRoster ofActions() { return {&Node::_actionsPlace, &Node::stepActions}; }

    void enrol(Node& node, bool enrolled);
    void step(float dt);

private:
    NodeRoster(int Node::*place, void (Node::*work)(float)) : _place(place), _work(work) {}

    /// Where a node remembers its index here; -1 outside.
    int Node::*_place;
    void (Node::*_work)(float);
    /// Null where a node has left.
    std::vector<Node*> _nodes;
};

} // namespace engine
