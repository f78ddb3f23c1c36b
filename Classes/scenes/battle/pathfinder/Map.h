#pragma once

#include "scenes/battle/pathfinder/Graph.h"

namespace pathfinder {

/// The walkable ground: a rectangle with blocking polygons in it.
///
/// Paths bend at way points just outside the polygons' corners. Way points that see each other are linked once, when
/// the level loads. A query whose ends do not see each other joins both to that graph, searches it, and then pulls each
/// bend towards the straight line as far as the polygons allow.
///
/// Building the graph tests every pair of way points against every edge, so a level should stay under about 150 of
/// them. A polygon added afterwards blocks straight lines, but has no way points and cuts no links.
class Map {
public:
    using Path = std::vector<engine::Vec2>;

    static constexpr unsigned kNoPolygon = std::numeric_limits<unsigned>::max();

    struct Polygon {
        /// Set for the shapes round camps and turret slots, which are not the level's own blocks.
        bool dynamic = false;
        /// No point twice: an edge of no length blocks every line.
        std::vector<engine::Vec2> points;
    };

    Map(float width, float height) : _width(width), _height(height) {}

    float getWidth() const { return _width; }
    void setWidth(float width) { _width = width; }
    float getHeight() const { return _height; }
    void setHeight(float height) { _height = height; }

    void addPoligon(const Polygon& polygon) { _polygons.push_back(polygon); }
    const std::vector<Polygon>& getPoligons() const { return _polygons; }
    std::vector<Polygon>& getPoligons() { return _polygons; }

    void addWayPoint(engine::Vec2 point) { _wayPoints.push_back(point); }
    const std::vector<engine::Vec2>& getWayPoints() const { return _wayPoints; }
    /// Replaces the way points by those that stand `distance` outside each corner.
    void detectWayPoints(float distance);

    void buildGraph();
    const Graph& getGraph() const { return _graph; }
    Graph& getGraph() { return _graph; }

    /// Fewer than two points mean that there is no path. An end inside a polygon is moved to a free point nearby; when
    /// the target has none, the path stops short of that polygon.
    Path buildPath(engine::Vec2 from, engine::Vec2 to);
    void improvePath(Path& path) const;

    /// Also true outside the rectangle.
    bool pointInAnyPolygon(engine::Vec2 point) const;
    /// Whether the segment crosses no edge, those of the polygon `skip` aside.
    bool _hasDirectPath(engine::Vec2 from, engine::Vec2 to, unsigned skip = kNoPolygon) const;

private:
    struct EndNode {
        Graph::Node* node;
        /// The polygon that the end could not be moved out of.
        unsigned enclosing;
    };

    bool contains(engine::Vec2 point) const;
    unsigned findPolygonAt(engine::Vec2 point) const;
    EndNode addEndNode(engine::Vec2 point);

    float _width;
    float _height;
    std::vector<Polygon> _polygons;
    std::vector<engine::Vec2> _wayPoints;
    Graph _graph;
};

} // namespace pathfinder
