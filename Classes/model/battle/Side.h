#pragma once

#include "core/runtime/Conversions.h"

/// Whose a thing is in a battle. Each client calls itself `player`; `both` is the defeated side of a draw.
enum class Side { player, opponent, neutral, both, unknown };

/// The same side as the other client names it.
constexpr Side oppositionOf(Side side) {
    switch (side) {
    case Side::player:
        return Side::opponent;
    case Side::opponent:
        return Side::player;
    case Side::both:
        return Side::both;
    default:
        return Side::neutral;
    }
}

/// Any other text than a side's name fails an assertion.
template <>
Side strTo(std::string_view text);
template <>
std::string toStr(Side value);
