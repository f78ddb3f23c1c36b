/*
 * Finds paths round the polygons of a rectangular field. detectWayPoints() puts points just
 * outside the corners and buildGraph() links those that see each other; both must run, in this
 * order, before paths can lead round anything. buildPath() tries the straight line first, else it
 * ties both ends into the graph for the length of the query, searches, and pulls the result
 * tighter. A path to a goal that stays inside a polygon is cut off before its edge.
 */
#include "scenes/battle/pathfinder/Map.h"

#include "base/ScopeExit.h"
#include "scenes/battle/FieldGeometry.h"
#include "scenes/battle/pathfinder/Crossing.h"

#include <algorithm>
#include <optional>

namespace pathfinder {

using engine::Vec2;

namespace {

/// Where to look for free ground round an end that lies in a polygon.
constexpr float kEscapeRadius = 50;
constexpr std::size_t kEscapeDirections = 8;
/// How far from its edge a path to the inside of a polygon ends.
constexpr float kStopShort = 30;

// Several passes, because moving one point changes the line on which its neighbours are judged.
constexpr int kStraighteningPasses = 4;
constexpr int kBisections = 4;

Vec2 midpoint(Vec2 a, Vec2 b) {
    return (a + b) / 2;
}

Vec2 vertexAfter(const std::vector<Vec2>& vertices, std::size_t index) {
    return vertices[index + 1 < vertices.size() ? index + 1 : 0];
}

/// On the first edge, in the order of the vertices, that the segment cuts through.
std::optional<Vec2> findCrossing(Vec2 from, Vec2 to, const std::vector<Vec2>& vertices) {
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec2 next = vertexAfter(vertices, i);
        // cross_edge() reports an edge on the same line as crossing but gives no point, so such
        // edges must be passed over.
        const bool parallel = (to - from).cross(next - vertices[i]) == 0;
        if (Vec2 crossing; !parallel && cross_edge(from, to, vertices[i], next, &crossing))
            return crossing;
    }
    return std::nullopt;
}

// Cuts the path at its first segment that meets the polygon. If the edge is 100 from the start of
// that segment, the path ends after 70; if it is nearer than 30, the path ends at the start
// itself.
void stopShortOf(const std::vector<Vec2>& vertices, Map::Path& path) {
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec2 start = path[i];
        if (const auto crossing = findCrossing(start, path[i + 1], vertices)) {
            path.resize(i + 1);
            if (const float length = start.distance(*crossing); length >= kStopShort)
                path.push_back(start + (*crossing - start).normalized() * (length - kStopShort));
            return;
        }
    }
}

} // namespace

// The left and lower borders belong to the field, the right and upper ones do not.
bool Map::contains(Vec2 point) const {
    return point.x >= 0 && point.x < _width && point.y >= 0 && point.y < _height;
}

unsigned Map::findPolygonAt(Vec2 point) const {
    for (unsigned index = 0; index < _polygons.size(); ++index) {
        if (point_in_polygon(point, _polygons[index].points))
            return index;
    }
    return kNoPolygon;
}

// Ground outside the field counts as blocked, which keeps way points and escape points within it.
bool Map::pointInAnyPolygon(Vec2 point) const {
    return !contains(point) || findPolygonAt(point) != kNoPolygon;
}

// `skip` is the polygon round an end of the path, whose own edges would otherwise block every way
// out of it.
bool Map::_hasDirectPath(Vec2 from, Vec2 to, unsigned skip) const {
    for (unsigned index = 0; index < _polygons.size(); ++index) {
        if (index == skip)
            continue;
        const std::vector<Vec2>& vertices = _polygons[index].points;
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            // An edge on the same line as the segment blocks it even when it lies further along,
            // as cross_edge() has it.
            if (cross_edge(from, to, vertices[i], vertexAfter(vertices, i)))
                return false;
        }
    }
    return true;
}

void Map::detectWayPoints(float distance) {
    _wayPoints.clear();
    for (const Polygon& polygon : _polygons) {
        const std::vector<Vec2>& vertices = polygon.points;
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const Vec2 corner = vertices[i];
            const Vec2 previous = i > 0 ? vertices[i - 1] : vertices.back();
            // Points away from both neighbours. For the corner (10, 10) between (0, 10) and (10,
            // 0) it is (1, 1), so a distance of 10 puts the way point near (17.1, 17.1).
            const Vec2 bisector = (corner - previous).normalized() + (corner - vertexAfter(vertices, i)).normalized();
            // At a concave corner this lands inside the polygon.
            const Vec2 point = corner + bisector.normalized() * distance;
            if (!pointInAnyPolygon(point))
                addWayPoint(point);
        }
    }
}

// Adds to the graph without emptying it first. Each pair is tested once against the edges of the
// polygons, so the cost grows with the square of the number of way points.
void Map::buildGraph() {
    for (const Vec2 point : _wayPoints)
        _graph.addNode(point);
    const auto& nodes = _graph.getNodes();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        for (std::size_t j = i + 1; j < nodes.size(); ++j) {
            Graph::Node* a = nodes[i].get();
            Graph::Node* b = nodes[j].get();
            if (_hasDirectPath(a->position, b->position) && !_graph.findLink(a, b))
                _graph.addLink(a, b);
        }
    }
}

Map::EndNode Map::addEndNode(Vec2 point) {
    unsigned enclosing = findPolygonAt(point);
    if (enclosing != kNoPolygon) {
        // The first free point of the eight replaces the end, and the path then begins or finishes
        // there. If none is free, the end stays inside and its polygon is ignored for its links.
        for (const Vec2 offset : pointsOnCircle(kEscapeRadius, kEscapeDirections)) {
            if (!pointInAnyPolygon(point + offset)) {
                point += offset;
                enclosing = kNoPolygon;
                break;
            }
        }
    }
    Graph::Node* end = _graph.addNode(point);
    // The start is already a node when the goal is added, so the two can be linked directly.
    for (const auto& other : _graph.getNodes()) {
        if (other.get() != end && _hasDirectPath(point, other->position, enclosing))
            _graph.addLink(end, other.get());
    }
    return {end, enclosing};
}

Map::Path Map::buildPath(Vec2 from, Vec2 to) {
    if (!contains(from) || !contains(to))
        return {};
    if (_hasDirectPath(from, to))
        return {from, to};

    const EndNode start = addEndNode(from);
    const EndNode goal = addEndNode(to);
    // Runs on every return below. The goal goes first, as the node added last, so the way points
    // keep their places and indexes for the next query. The path holds copies of the positions and
    // does not need the nodes.
    const engine::ScopeExit restoreGraph([&] {
        _graph.removeNode(goal.node);
        _graph.removeNode(start.node);
    });
    // An end that sees no other node cannot be reached or left.
    if (!start.node->hasLinks() || !goal.node->hasLinks())
        return {};

    Path path;
    for (const Graph::Node* node : _graph.dijkstra(start.node, goal.node))
        path.push_back(node->position);
    improvePath(path);
    // Only for a goal that found no free ground nearby; a goal that was moved out is reached in
    // full.
    if (goal.enclosing != kNoPolygon)
        stopShortOf(_polygons[goal.enclosing].points, path);
    return path;
}

void Map::improvePath(Path& path) const {
    for (int pass = 0; pass < kStraighteningPasses; ++pass) {
        // The first and last points stay where they are, and a path of two points is not changed.
        for (std::size_t i = 1; i + 1 < path.size(); ++i) {
            const Vec2 before = path[i - 1];
            const Vec2 after = path[i + 1];
            Vec2 straight = midpoint(before, after);
            for (int step = 0; step < kBisections; ++step) {
                // Halves the gap between the point and the straight line of its neighbours. From
                // 16 away the trials, if all are clear, are 8, 4, 2 and 1; if 8 is blocked, 8
                // becomes the new limit and 12 is tried next.
                const Vec2 trial = midpoint(straight, path[i]);
                // No polygon is skipped here, so a way point next to an enclosed end stays put
                // when the edge lies between them.
                const bool clear = _hasDirectPath(before, trial) && _hasDirectPath(after, trial);
                (clear ? path[i] : straight) = trial;
            }
        }
    }
}

} // namespace pathfinder
