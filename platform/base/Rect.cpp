/*
 * Builds both results from the lower and upper edges of the two rectangles.
 */
#include "base/Rect.h"

#include <algorithm>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low(std::max(minX(), other.minX()), std::max(minY(), other.minY()));
    const Vec2 high(std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY()));
    // Rectangles that lie apart would give a negative size: x from 0 to 10 and from 15 to 20 gives
    // 10 - 15, which becomes 0.
    return {low, Size(std::max(0.f, high.x - low.x), std::max(0.f, high.y - low.y))};
}

Rect Rect::unite(const Rect& other) const {
    const Vec2 low(std::min(minX(), other.minX()), std::min(minY(), other.minY()));
    const Vec2 high(std::max(maxX(), other.maxX()), std::max(maxY(), other.maxY()));
    return {low, Size(high.x - low.x, high.y - low.y)};
}

} // namespace engine
