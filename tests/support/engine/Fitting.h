#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace support {

/// Below this share of its size a text reads as smaller than its neighbours.
constexpr float kLeastShrink = 0.8f;

/// Texts, buttons and clipping lists below `root` that are shown but reach beyond the screen; what a clipping list
/// holds is left out, since it scrolls, but the list's own frame must lie on the screen.
std::vector<std::string> partsOffScreen(const engine::Node& root);
/// Texts below `root`, clipped or not, that had to shrink their letters to less than `share` of their size to fit.
std::vector<std::string> textsShrunkBelow(const engine::Node& root, float share = kLeastShrink);

} // namespace support
