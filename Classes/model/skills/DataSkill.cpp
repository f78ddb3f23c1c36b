/*
 * Computes a skill parameter as its base, or 0 without one, plus the addition for the level.
 */
#include "model/skills/DataSkill.h"

#include <iterator>

namespace zr {

float DataSkill::get_parameter(UpgradedTechnologyParameter parameter, int level) const {
    const auto base = base_parameters.find(parameter);
    const float value = base == base_parameters.end() ? 0 : base->second;
    const auto additions = upgraded_parameters.find(parameter);
    if (additions == upgraded_parameters.end() || level < 0 || level >= std::ssize(additions->second))
        return value;
    // Additions do not accumulate: a base of 10 with additions 1 and 3 gives 13 at level 1.
    return value + additions->second[level];
}

} // namespace zr
