#pragma once

#include "engine/scene/Node.h"

#include <optional>

/// The rectangle on the screen round the node and its shown descendants that have a size; nothing when none is shown.
/// It reads sizes, not pixels: a sprite's transparent margin counts.
std::optional<engine::Rect> drawnBounds(const engine::Node& node);
