#pragma once

#include "base/Size.h"
#include "base/Vec2.h"

namespace engine {

/// An upright rectangle; its edges belong to it.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : origin(origin), size(size) {}
    constexpr Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.toVec2() / 2; }

    constexpr bool contains(Vec2 point) const {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const {
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
    }
    /// The part that both cover; without one, a rectangle of no area.
    Rect intersection(const Rect& other) const;
    /// The smallest that covers both.
    Rect unite(const Rect& other) const;

    constexpr bool operator==(const Rect&) const = default;
};

} // namespace engine
