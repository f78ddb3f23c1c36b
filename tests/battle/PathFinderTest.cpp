/*
 * Checks the path finder on a map of 2732 by 1536 with hand-placed obstacles. The shape helpers
 * feed mapWith, which adds the polygons, detects way points and builds the graph, and most tests
 * then ask the finished map for paths. The edge crossing is checked by itself, without a map.
 */
#include "scenes/battle/FieldGeometry.h"
#include "scenes/battle/pathfinder/Crossing.h"
#include "scenes/battle/pathfinder/Map.h"
#include "support/engine/EngineTest.h"

namespace {

using engine::Vec2;
using pathfinder::Map;
using testing::ElementsAre;

Map::Polygon box(Vec2 low, Vec2 high) {
    return {.points = {low, {high.x, low.y}, high, {low.x, high.y}}};
}

Map::Polygon campShape(Vec2 centre) {
    Map::Polygon shape{.points = pointsOnCircle(120, 8)};
    // Flattens the circle to 0.8 / 1.5 of its height, so a camp reaches 120 sideways from its
    // centre but only 64 up and down.
    for (Vec2& point : shape.points)
        point = centre + Vec2(point.x, point.y / 1.5f * 0.8f);
    return shape;
}

Map mapWith(const std::vector<Map::Polygon>& polygons) {
    Map map(2732, 1536);
    for (const Map::Polygon& polygon : polygons)
        map.addPoligon(polygon);
    map.detectWayPoints(20);
    map.buildGraph();
    return map;
}

// Both segments are half-open, so a line through a corner where one edge ends and the next begins
// crosses only the second. Collinear segments count as crossing even with a gap of 10 between
// them, as in the last row.
TEST(PathFinder, SegmentsIncludeTheirStartButNotTheirEnd) {
    const struct {
        const char* what;
        Vec2 from, to;
        bool crosses;
    } cases[] = {
        {"through the middle", {5, -1}, {5, 1}, true},  {"starting on it", {5, 0}, {5, 1}, true},
        {"ending on it", {5, 1}, {5, 0}, false},        {"through its start", {0, -1}, {0, 1}, true},
        {"through its end", {10, -1}, {10, 1}, false},  {"parallel", {0, 1}, {10, 1}, false},
        {"on its line, apart", {20, 0}, {30, 0}, true},
    };
    for (const auto& each : cases)
        EXPECT_EQ(pathfinder::cross_edge(each.from, each.to, {0, 0}, {10, 0}), each.crosses) << each.what;
}

TEST(PathFinder, AConcavePolygonIsTheSameInEitherWindingAndHasNoWayPointInItsNotch) {
    // Six corners give five way points, because the inward corner at (200, 200) gets none.
    Map::Polygon ell{.points = {{100, 100}, {300, 100}, {300, 200}, {200, 200}, {200, 300}, {100, 300}}};
    for (int winding = 0; winding < 2; ++winding, std::ranges::reverse(ell.points)) {
        const Map map = mapWith({ell});
        EXPECT_TRUE(map.pointInAnyPolygon({150, 250}));
        EXPECT_FALSE(map.pointInAnyPolygon({250, 250}));
        // No polygon is near, but an x equal to the map's width already counts as blocked.
        EXPECT_TRUE(map.pointInAnyPolygon({2732, 5}));
        EXPECT_EQ(map.getWayPoints().size(), 5u);
    }
}

TEST(PathFinder, APathWindsRoundWallsAndLeavesTheGraphAsItWas) {
    // The first wall is open only above 1100 and the second only below 400, so a path needs a turn
    // at each: four points with its ends.
    Map map = mapWith({box({800, -10}, {900, 1100}), box({1500, 400}, {1600, 1600})});
    const auto nodes = map.getGraph().getNodes().size();
    const auto links = map.getGraph().getLinks().size();

    const Map::Path path = map.buildPath({200, 200}, {2400, 1300});

    ASSERT_GE(path.size(), 4u);
    EXPECT_EQ(path.front(), Vec2(200, 200));
    EXPECT_EQ(path.back(), Vec2(2400, 1300));
    for (std::size_t i = 1; i < path.size(); ++i)
        EXPECT_TRUE(map._hasDirectPath(path[i - 1], path[i])) << i;
    // Whatever a query adds for its two ends must be gone afterwards, or the second query could
    // differ from the first.
    EXPECT_EQ(map.getGraph().getNodes().size(), nodes);
    EXPECT_EQ(map.getGraph().getLinks().size(), links);
    EXPECT_EQ(map.buildPath({200, 200}, {2400, 1300}), path);
}

TEST(PathFinder, EndsThatSeeEachOtherAreJoinedAndThoseOutOfReachAreNot) {
    // The middle box overshoots both map borders and cuts the map in two.
    Map map = mapWith({box({100, 100}, {200, 200}), box({1000, -10}, {1100, 1600}), box({2000, 100}, {2100, 200})});
    EXPECT_THAT(map.buildPath({300, 300}, {900, 900}), ElementsAre(Vec2(300, 300), Vec2(900, 900)));
    EXPECT_TRUE(map.buildPath({300, 300}, {300, 1536}).empty());
    EXPECT_TRUE(map.buildPath({-1, 300}, {300, 300}).empty());
    EXPECT_LT(map.buildPath({300, 300}, {2300, 300}).size(), 2u);
}

TEST(PathFinder, AnEndJustInsideAPolygonStepsOutOfIt) {
    Map map = mapWith({box({500, 500}, {700, 700})});
    // The start lies 20 inside the right edge at 700, its nearest, and moves to 30 beyond it.
    EXPECT_THAT(map.buildPath({680, 600}, {100, 610}).front(), support::IsNear(Vec2(730, 600), 0.01f));
}

TEST(PathFinder, APathIntoACampStopsThirtyShortOfItsEdge) {
    Map map = mapWith({campShape({200, 700}), campShape({2532, 700})});

    const Map::Path approach = map.buildPath({1000, 701}, {200, 700});
    ASSERT_GE(approach.size(), 2u);
    // The rim is at 200 + 120 = 320, and 30 more makes 350.
    EXPECT_THAT(approach.back(), support::IsNear(Vec2(350, 700), 5.f));

    const Map::Path campToCamp = map.buildPath({200, 700}, {2532, 700});
    ASSERT_GE(campToCamp.size(), 2u);
    EXPECT_EQ(campToCamp.front(), Vec2(200, 700));
    EXPECT_LT(campToCamp.back().distance({2532, 700}), 200);
}

} // namespace
