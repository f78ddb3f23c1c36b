#pragma once

#include "model/framework/Object.h"

namespace zr {

/// The levels of a `ModelHero`: one record, named `DEFAULT`.
class DataHeroLadder : public Object {
public:
    static constexpr const char* DEFAULT = "default";

    std::string name;
    /// Rising thresholds of experience.
    std::vector<int> deprecated_levels_exp;
    /// Entry i leads from level i to the next.
    std::vector<int> cards;
    std::vector<int> gold;
    std::vector<int> skill_points;

    int deprecated_get_level(int experience) const;
    /// Percent of the way to the next threshold: 0 below the first one, 100 from the last one on.
    float deprecated_get_progress_exp_current_level(int experience) const;

    ZR_CLASS(DataHeroLadder, Object, name, deprecated_levels_exp, cards, gold, skill_points);
};

} // namespace zr
