#pragma once

#include "base/Rect.h"

#include <span>

/// Where a menu around its building may stand: on the screen, and off the parts of the HUD that it must not cover.
struct MenuRoom {
    engine::Rect screen;
    /// Never covered while there is any place for the menu.
    std::span<const engine::Rect> bars;
    /// Kept clear of where that takes the menu no further than `slack` beyond the place that only the bars leave.
    std::span<const engine::Rect> panels;
    float slack = 0;
};

/// The menu's anchor nearest to `anchor` at which the menu's `extent` (around its anchor) lies inside the room's
/// screen and covers nothing there. A building off the screen takes its menu along by as much as it is outside.
engine::Vec2 placeMenu(engine::Vec2 anchor, const engine::Rect& extent, const MenuRoom& room);
