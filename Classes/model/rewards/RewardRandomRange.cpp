/*
 * Turns a range of amounts into one fixed count.
 */
#include "model/rewards/RewardRandomRange.h"

#include "model/framework/Conversions.h"

#include <limits>

namespace zr {

void RewardRandomRange::generate_count() {
    // The upper bound is exclusive, hence the 1: bounds 2 and 5 draw 2 to 5. At the largest int
    // the addition would overflow, so that value itself is not drawn.
    count = random_int(min, max == std::numeric_limits<int>::max() ? max : max + 1);
    // With equal bounds the range is no longer random and will not be drawn again.
    min = 0;
    max = 0;
}

} // namespace zr
