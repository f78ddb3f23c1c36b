#pragma once

#include "base/Vec2.h"

#include <span>

namespace pathfinder {

/// Whether the segments a-b and c-d cross; each includes its start but not its end. Segments on one line count as
/// crossing wherever they lie on it. `out` gets the point where the two lines meet, unless they are parallel.
bool cross_edge(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d, engine::Vec2* out = nullptr);

/// For either winding order.
bool point_in_polygon(engine::Vec2 point, std::span<const engine::Vec2> vertices);

} // namespace pathfinder
