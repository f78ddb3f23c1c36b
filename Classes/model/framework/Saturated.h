#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace zr {

/// The sum, stopping at the ends of an int: amounts come from requests and may be anything.
inline int saturated_sum(std::int64_t a, std::int64_t b) {
    return static_cast<int>(std::clamp<std::int64_t>(a + b, INT_MIN, INT_MAX));
}

} // namespace zr
