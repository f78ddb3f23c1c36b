/*
 * Keeps nodes and links and finds a way between two nodes. The graph owns both in its two lists,
 * while nodes and links refer to each other by plain pointers, so a link must leave both its ends
 * before it is destroyed. A search leaves its marks in the nodes, and each new one begins by
 * resetting them.
 */
#include "scenes/battle/pathfinder/Graph.h"

#include <algorithm>

namespace pathfinder {

namespace {

/// From the back, where the nodes and links of a query stand.
template <class Pointer, class T>
void eraseLast(std::vector<Pointer>& list, const T* item) {
    const auto found =
        std::find_if(list.rbegin(), list.rend(), [&](const Pointer& held) { return std::to_address(held) == item; });
    // The base of a reverse iterator points one past its element, so the step forward is needed to
    // erase the element itself.
    if (found != list.rend())
        list.erase(std::next(found).base());
}

} // namespace

// The fraction is cut off: a link from (0, 0) to (1, 1) weighs 1.
Graph::Link::Link(Node* a, Node* b) : _a(a), _b(b), _weight(static_cast<int>(a->position.distance(b->position))) {}

Graph::Node* Graph::addNode(engine::Vec2 position) {
    // The index is the node's place in the list. It stays unique as long as nodes are removed from
    // the end of the list, the last one first.
    auto node = std::make_unique<Node>();
    node->index = static_cast<int>(_nodes.size());
    node->position = position;
    return _nodes.emplace_back(std::move(node)).get();
}

Graph::Link* Graph::addLink(Node* a, Node* b) {
    Link* link = _links.emplace_back(std::make_unique<Link>(a, b)).get();
    a->links.push_back(link);
    b->links.push_back(link);
    return link;
}

Graph::Link* Graph::findLink(const Node* a, const Node* b) const {
    const auto found = std::ranges::find(a->links, b, [&](const Link* link) { return link->otherEnd(a); });
    return found != a->links.end() ? *found : nullptr;
}

void Graph::removeNode(Node* node) {
    // Each round takes the last link from both its ends and only then from the list that owns it,
    // so the node's own list shrinks until it is empty.
    while (node->hasLinks()) {
        const Link* link = node->links.back();
        eraseLast(link->a()->links, link);
        eraseLast(link->b()->links, link);
        eraseLast(_links, link);
    }
    eraseLast(_nodes, node);
}

std::vector<Graph::Node*> Graph::dijkstra(Node* from, Node* to) {
    for (const auto& node : _nodes) {
        node->distance = Node::kUnreached;
        node->visited = false;
        node->previous = nullptr;
    }
    from->distance = 0;
    _wave(from);

    std::vector<Node*> way;
    // Follows the marks back from the goal. An unreached goal has no previous node and so stands
    // alone.
    for (Node* node = to; node; node = node->previous)
        way.push_back(node);
    std::ranges::reverse(way);
    return way;
}

void Graph::_wave(Node* node) {
    node->visited = true;
    std::vector<Node*> unvisited;
    for (const Link* link : node->links) {
        Node* neighbour = link->otherEnd(node);
        // A visited neighbour can still get a shorter distance, but it is not entered again, so
        // the nodes beyond it keep what they were given. The sum never starts from kUnreached,
        // because a node has its distance before the wave enters it.
        if (node->distance + link->weight() < neighbour->distance) {
            neighbour->distance = node->distance + link->weight();
            neighbour->previous = node;
        }
        if (!neighbour->visited)
            unvisited.push_back(neighbour);
    }
    // The index breaks ties, so that two clients find the same way.
    std::ranges::sort(unvisited, {}, [](const Node* each) { return std::pair(each->distance, each->index); });
    for (Node* neighbour : unvisited) {
        // Asked again because the wave through an earlier neighbour may have come here already.
        if (!neighbour->visited)
            _wave(neighbour);
    }
}

} // namespace pathfinder
