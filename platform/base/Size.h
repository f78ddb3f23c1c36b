/*
 * Keeps extents as a type of their own, which is built from a Vec2 only on request and turns back
 * through toVec2.
 */
#pragma once

#include "base/Vec2.h"

namespace engine {

/// A width and a height in design points.
struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float width, float height) : width(width), height(height) {}
    constexpr explicit Size(Vec2 extent) : width(extent.x), height(extent.y) {}

    constexpr Vec2 toVec2() const { return {width, height}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    // Compares exactly, without a tolerance, so sizes reached by different arithmetic may differ.
    constexpr bool operator==(const Size&) const = default;
};

} // namespace engine
