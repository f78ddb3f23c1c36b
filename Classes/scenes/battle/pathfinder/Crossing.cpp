/*
 * Two plane tests for the path search: whether two segments cross, and whether a point lies in a
 * polygon. The second sums how the edges wind round the point, quadrant by quadrant, and needs no
 * division.
 */
#include "scenes/battle/pathfinder/Crossing.h"

namespace pathfinder {

using engine::Vec2;

namespace {

/// Counter-clockwise from the upper right.
int quadrantOf(Vec2 offset) {
    // An offset with y of 0 belongs to the upper half, so a vertex exactly on the ray is not
    // counted twice.
    if (offset.y >= 0)
        return offset.x >= 0 ? 0 : 1;
    return offset.x < 0 ? 2 : 3;
}

/// How an edge passes the ray that leads from the origin to the right: 1 upwards, -1 downwards.
int windingOf(Vec2 from, Vec2 to) {
    switch (quadrantOf(to) - quadrantOf(from)) {
    case -3:
        return 1;
    case 3:
        return -1;
    // Between opposite quadrants the edge may pass the origin on either side; the sign of the
    // cross product tells whether it meets the ray on the right.
    case -2:
        return from.cross(to) >= 0 ? 1 : 0;
    case 2:
        return from.cross(to) < 0 ? -1 : 0;
    default:
        return 0;
    }
}

} // namespace

bool cross_edge(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Vec2* out) {
    const Vec2 segment = b - a;
    const Vec2 edge = d - c;
    const float denominator = segment.cross(edge);
    const float numerator = edge.cross(a - c);
    // Parallel lines; a numerator of 0 means that they are one and the same. `out` stays unset.
    if (denominator == 0)
        return numerator == 0;

    // For (0, 0)-(4, 0) and (2, -1)-(2, 3) this is 8 / 16 = 0.5, so the point is (2, 0); along the
    // edge it is 4 / 16 = 0.25.
    const float alongSegment = numerator / denominator;
    if (out)
        *out = a + segment * alongSegment;
    if (alongSegment < 0 || alongSegment >= 1)
        return false;
    const float alongEdge = segment.cross(a - c) / denominator;
    return alongEdge >= 0 && alongEdge < 1;
}

bool point_in_polygon(Vec2 point, std::span<const Vec2> vertices) {
    if (vertices.size() < 3)
        return false;
    int winding = 0;
    Vec2 previous = vertices.back();
    for (const Vec2 vertex : vertices) {
        winding += windingOf(previous - point, vertex - point);
        previous = vertex;
    }
    return winding != 0;
}

} // namespace pathfinder
