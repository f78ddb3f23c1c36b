#pragma once

#include "base/Vec2.h"

#include <vector>

/// The field is seen at an angle, so a step in y counts this many times: ranges and formations are ellipses.
inline constexpr float kDepthFactor = 1.5f;

/// How far the members of a squad stand from its centre.
inline constexpr float kFormationRadius = 35;

constexpr float weightedDistanceSquared(engine::Vec2 a, engine::Vec2 b) {
    return engine::Vec2(a.x - b.x, (a.y - b.y) * kDepthFactor).lengthSquared();
}

inline float weightedDistance(engine::Vec2 a, engine::Vec2 b) {
    return std::sqrt(weightedDistanceSquared(a, b));
}

/// An offset on the ground as the screen shows it.
constexpr engine::Vec2 flattened(engine::Vec2 offset) {
    return {offset.x, offset.y / kDepthFactor};
}

/// Evenly round the origin, counter-clockwise; not flattened.
std::vector<engine::Vec2> pointsOnCircle(float radius, std::size_t count, float startDegrees = 0);

/// The same, except that one alone stands in the centre.
std::vector<engine::Vec2> formation(float radius, std::size_t count, float startDegrees = 0);
