#pragma once

#include "base/Vec2.h"

#include <limits>
#include <memory>
#include <vector>

namespace pathfinder {

/// Points joined by undirected links. A search keeps its state in the nodes.
class Graph {
public:
    class Link;

    struct Node {
        static constexpr int kUnreached = std::numeric_limits<int>::max();

        engine::Vec2 getPosition() const { return position; }
        bool hasLinks() const { return !links.empty(); }

        int index = 0;
        int distance = kUnreached;
        bool visited = false;
        Node* previous = nullptr;
        engine::Vec2 position;
        std::vector<Link*> links;
    };

    class Link {
    public:
        Link(Node* a, Node* b);

        int weight() const { return _weight; }
        Node* a() const { return _a; }
        Node* b() const { return _b; }
        Node* otherEnd(const Node* end) const { return end == _a ? _b : _a; }

    private:
        Node* _a;
        Node* _b;
        int _weight;
    };

    Node* addNode(engine::Vec2 position);
    Link* addLink(Node* a, Node* b);
    Link* findLink(const Node* a, const Node* b) const;
    /// With its links. The other nodes keep their index.
    void removeNode(Node* node);

    const std::vector<std::unique_ptr<Node>>& getNodes() const { return _nodes; }
    const std::vector<std::unique_ptr<Link>>& getLinks() const { return _links; }

    /// The nodes from `from` to `to`, or `to` alone when it cannot be reached. Despite its name this is a depth-first
    /// wave, nearest neighbour first: the way that it finds is short, but not always the shortest.
    std::vector<Node*> dijkstra(Node* from, Node* to);

private:
    void _wave(Node* node);

    std::vector<std::unique_ptr<Node>> _nodes;
    std::vector<std::unique_ptr<Link>> _links;
};

} // namespace pathfinder
