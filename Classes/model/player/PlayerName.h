#pragma once

#include <cstddef>

namespace zr {

// In characters, not bytes.
inline constexpr std::size_t kShortestName = 3;
inline constexpr std::size_t kLongestName = 20;

} // namespace zr
