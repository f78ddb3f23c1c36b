#pragma once

#include "base/IntrusivePtr.h"

#include <vector>

namespace zr {

/// The skill points that a hero has put into its skills: one for each level of each.
template <class Skill>
int spent_points(const std::vector<IntrusivePtr<Skill>>& skills) {
    int points = 0;
    for (const auto& skill : skills)
        points += skill->level;
    return points;
}

} // namespace zr
