#include "scenes/battle/ui/MenuPlacement.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace {

using engine::Rect;
using engine::Vec2;

/// How far, in points, two rectangles may run into each other and still count as touching. A menu set against an
/// edge lands on it only to within the rounding of the sums that placed it, and often a little over.
constexpr float kTouching = 0.01f;

/// Edges that touch do not overlap.
bool overlaps(const Rect& a, const Rect& b) {
    return a.minX() + kTouching < b.maxX() && b.minX() + kTouching < a.maxX() && a.minY() + kTouching < b.maxY() &&
           b.minY() + kTouching < a.maxY();
}

Rect moved(const Rect& rect, Vec2 by) {
    return {rect.origin + by, rect.size};
}

/// The anchors at which the extent lies within the screen along one axis; the middle one when it is too long.
struct Span {
    float low;
    float high;

    float clamp(float at) const { return low <= high ? std::clamp(at, low, high) : (low + high) / 2; }
};

// The nearest free anchor lies on the wanted line or against an edge of the screen or of an obstacle in each axis,
// so trying every pair of those lines finds it.
std::optional<Vec2> nearestFree(Vec2 wanted, const Rect& extent, const Rect& screen,
                                std::initializer_list<std::span<const Rect>> obstacles) {
    const Span across{screen.minX() - extent.minX(), screen.maxX() - extent.maxX()};
    const Span down{screen.minY() - extent.minY(), screen.maxY() - extent.maxY()};
    std::vector<float> xs{across.clamp(wanted.x), across.low, across.high};
    std::vector<float> ys{down.clamp(wanted.y), down.low, down.high};
    for (const auto& group : obstacles) {
        for (const Rect& obstacle : group) {
            xs.push_back(across.clamp(obstacle.minX() - extent.maxX()));
            xs.push_back(across.clamp(obstacle.maxX() - extent.minX()));
            ys.push_back(down.clamp(obstacle.minY() - extent.maxY()));
            ys.push_back(down.clamp(obstacle.maxY() - extent.minY()));
        }
    }

    std::optional<Vec2> best;
    for (const float x : xs) {
        for (const float y : ys) {
            const Vec2 at{x, y};
            if (best && at.distanceSquared(wanted) >= best->distanceSquared(wanted))
                continue;
            const Rect placed = moved(extent, at);
            const bool free = std::ranges::none_of(obstacles, [&](std::span<const Rect> group) {
                return std::ranges::any_of(group, [&](const Rect& obstacle) { return overlaps(placed, obstacle); });
            });
            if (free)
                best = at;
        }
    }
    return best;
}

} // namespace

Vec2 placeMenu(Vec2 anchor, const Rect& extent, const MenuRoom& room) {
    const Vec2 onScreen{std::clamp(anchor.x, room.screen.minX(), room.screen.maxX()),
                        std::clamp(anchor.y, room.screen.minY(), room.screen.maxY())};
    const Vec2 outside = anchor - onScreen;
    const auto clearOfBars = nearestFree(onScreen, extent, room.screen, {room.bars});
    const float barsCost = clearOfBars ? clearOfBars->distance(onScreen) : std::numeric_limits<float>::infinity();
    if (const auto clearOfAll = nearestFree(onScreen, extent, room.screen, {room.bars, room.panels});
        clearOfAll && clearOfAll->distance(onScreen) <= barsCost + room.slack)
        return *clearOfAll + outside;
    if (clearOfBars)
        return *clearOfBars + outside;
    return *nearestFree(onScreen, extent, room.screen, {}) + outside;
}
