#pragma once

#include "model/framework/Enumeration.h"

namespace zr {

/// The counters that achievements watch.
ZR_ENUMERATION(AchievementTask, min_time_victory, max_time_victory, win_times_in_row, win_times_with_radar,
               count_opened_chest, count_watch_ads);

} // namespace zr
