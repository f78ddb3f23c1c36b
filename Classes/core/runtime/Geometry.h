#pragma once

#include "base/Vec2.h"

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

// Angles are in degrees and, like a node's rotation, positive clockwise.

/// From `a` to `b`, between -180 and 180.
float getAngle(engine::Vec2 a, engine::Vec2 b);
float getDirectionByVector(engine::Vec2 vector);
engine::Vec2 getVectorByDirection(float degrees);
/// Along the shorter way; the result lies in [0, 360).
float lerpDegrees(float from, float to, float t);

/// From `point` to the endless line through `a` and `b`.
float getDistance(engine::Vec2 point, engine::Vec2 a, engine::Vec2 b);

inline constexpr float kBeyondSegment = 1e37f;
/// `kBeyondSegment` when `point` lies beyond either end.
float distanse_pointToLineSegment(engine::Vec2 a, engine::Vec2 b, engine::Vec2 point);
/// The squared distance to the segment's nearest point.
float minimum_distance_sq(engine::Vec2 a, engine::Vec2 b, engine::Vec2 point);

/// 1 / distance, to within 1 %.
inline float fast_inv_distance(engine::Vec2 a, engine::Vec2 b) {
    constexpr std::uint32_t kInverseRootBits = 0x5f3759df;
    const float squared = a.distanceSquared(b);
    const float guess = std::bit_cast<float>(kInverseRootBits - (std::bit_cast<std::uint32_t>(squared) >> 1));
    return guess * (1.5f - 0.5f * squared * guess * guess);
}

/// The distance from the centre is uniform, so the points gather towards it.
engine::Vec2 getRandPointInPlace(engine::Vec2 center, float radius);
/// Spreads `count` points round the origin, counter-clockwise from `startDegrees`.
void computePointsByRadius(std::vector<engine::Vec2>& points, float radius, unsigned count, float startDegrees = 0);
/// The point at `distance` along a polyline, at most its end; zero for fewer than two points.
engine::Vec2 getPositionInPath(std::span<const engine::Vec2> points, float distance);
