/*
 * Turns total experience into a level and a percentage by means of the rising thresholds.
 */
#include "model/cards/DataHeroLadder.h"

#include <algorithm>
#include <cstdint>

namespace zr {

// Counts the thresholds reached: with {10, 30}, experience 9 gives 0, 10 gives 1 and 30 gives 2.
int DataHeroLadder::deprecated_get_level(int experience) const {
    const auto next =
        std::ranges::find_if(deprecated_levels_exp, [=](int threshold) { return threshold > experience; });
    return static_cast<int>(next - deprecated_levels_exp.begin());
}

float DataHeroLadder::deprecated_get_progress_exp_current_level(int experience) const {
    const int level = deprecated_get_level(experience);
    if (level == 0)
        return 0;
    if (level == std::ssize(deprecated_levels_exp))
        return 100;
    const std::int64_t reached = deprecated_levels_exp[level - 1];
    // With {10, 30} and experience 15 this is 5 * 100 / 20 = 25. The two tests above keep both
    // indexes inside the list.
    return static_cast<float>(experience - reached) * 100 / static_cast<float>(deprecated_levels_exp[level] - reached);
}

} // namespace zr
