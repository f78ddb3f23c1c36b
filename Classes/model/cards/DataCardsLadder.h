#pragma once

#include "model/framework/Object.h"

namespace zr {

/// What each level of a unit card takes and gives. Entry i is about reaching level i.
class DataCardsLadder : public Object {
public:
    static constexpr const char* DEFAULT = "default";

    std::string name;
    std::vector<int> cards;
    /// Gold.
    std::vector<int> cost;
    /// In all, not per level.
    std::vector<int> skill_points;

    ZR_CLASS(DataCardsLadder, Object, name, cards, cost, skill_points);
};

} // namespace zr
