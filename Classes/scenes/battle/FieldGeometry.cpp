/*
 * Computes points on a plain circle round the origin; a formation of zero or one member gives a
 * single point at the origin instead.
 */
#include "scenes/battle/FieldGeometry.h"

#include "core/runtime/Geometry.h"

std::vector<engine::Vec2> pointsOnCircle(float radius, std::size_t count, float startDegrees) {
    std::vector<engine::Vec2> points;
    computePointsByRadius(points, radius, static_cast<unsigned>(count), startDegrees);
    return points;
}

std::vector<engine::Vec2> formation(float radius, std::size_t count, float startDegrees) {
    return count < 2 ? std::vector<engine::Vec2>(1) : pointsOnCircle(radius, count, startDegrees);
}
