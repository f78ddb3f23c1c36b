/*
 * Walks the enrolled nodes once a frame; a leaver's slot becomes null, so the other indices hold
 * until the next walk closes the gaps.
 */
#include "engine/app/NodeRoster.h"

namespace engine {

void NodeRoster::enrol(Node& node, bool enrolled) {
    int& place = node.*_place;
    if (enrolled && place < 0) {
        place = static_cast<int>(_nodes.size());
        _nodes.push_back(&node);
    } else if (!enrolled && place >= 0) {
        _nodes[std::exchange(place, -1)] = nullptr;
    }
}

void NodeRoster::step(float dt) {
    std::erase(_nodes, nullptr);
    for (std::size_t i = 0; i < _nodes.size(); ++i)
        _nodes[i]->*_place = static_cast<int>(i);

    for (std::size_t i = 0, count = _nodes.size(); i < count; ++i) {
        // The strong reference keeps the node alive while its own work runs.
        if (const IntrusivePtr<Node> node = _nodes[i])
            (node.get()->*_work)(dt);
    }
}

} // namespace engine
