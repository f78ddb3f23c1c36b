/*
 * Converts between vectors and clockwise degrees and measures points against lines, segments and
 * paths. The line functions share `projection`: `getDistance` uses its result as it is,
 * `distanse_pointToLineSegment` tests its range, and `minimum_distance_sq` clamps it to the
 * segment.
 */
#include "core/runtime/Geometry.h"

#include "core/runtime/Random.h"

#include <algorithm>

using engine::Vec2;

namespace {

constexpr float kFullTurn = 360;

Vec2 counterClockwise(float degrees) {
    const float radians = engine::toRadians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

/// Where the foot of `point` lies on the line: 0 at `a`, 1 at `b`.
float projection(Vec2 a, Vec2 b, Vec2 point) {
    // Equal ends would divide by zero; 0 makes the callers measure from `a` instead.
    return a == b ? 0 : (point - a).dot(b - a) / a.distanceSquared(b);
}

} // namespace

float getAngle(Vec2 a, Vec2 b) {
    // `atan2` counts counter-clockwise, so the sign is turned: from {1, 0} to {0, 1} is -90.
    return -engine::toDegrees(std::atan2(a.cross(b), a.dot(b)));
}

float getDirectionByVector(Vec2 vector) {
    return getAngle({1, 0}, vector);
}

Vec2 getVectorByDirection(float degrees) {
    return counterClockwise(-degrees);
}

float lerpDegrees(float from, float to, float t) {
    // Lifts the smaller angle by one turn when the direct way exceeds half of one: 350 to 10
    // becomes 350 to 370, whose middle, 360, folds back to 0.
    if (std::abs(to - from) > kFullTurn / 2)
        (from < to ? from : to) += kFullTurn;
    const float angle = std::fmod(from + (to - from) * t, kFullTurn);
    return angle < 0 ? angle + kFullTurn : angle;
}

float getDistance(Vec2 point, Vec2 a, Vec2 b) {
    return point.distance(a.lerp(b, projection(a, b, point)));
}

float distanse_pointToLineSegment(Vec2 a, Vec2 b, Vec2 point) {
    const float t = projection(a, b, point);
    return t >= 0 && t <= 1 ? getDistance(point, a, b) : kBeyondSegment;
}

float minimum_distance_sq(Vec2 a, Vec2 b, Vec2 point) {
    return point.distanceSquared(a.lerp(b, std::clamp(projection(a, b, point), 0.f, 1.f)));
}

Vec2 getRandPointInPlace(Vec2 center, float radius) {
    const Vec2 direction = counterClockwise(kFullTurn * Random::unit());
    return center + direction * (radius * Random::unit());
}

void computePointsByRadius(std::vector<Vec2>& points, float radius, unsigned count, float startDegrees) {
    points.resize(count);
    // The product with `kFullTurn` comes first and is a float, so `i / count` is never an integer
    // division: point 1 of 4 lies at 90 degrees.
    for (unsigned i = 0; i < count; ++i)
        points[i] = counterClockwise(startDegrees + kFullTurn * i / count) * radius;
}

Vec2 getPositionInPath(std::span<const Vec2> points, float distance) {
    if (points.size() < 2)
        return {};
    // `distance` shrinks by each segment passed: with lengths 3 and 5, a distance of 4 ends 1
    // along the second.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 segment = points[i] - points[i - 1];
        if (distance <= segment.length())
            return points[i - 1] + segment.normalized() * distance;
        distance -= segment.length();
    }
    return points.back();
}
