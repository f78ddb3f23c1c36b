#pragma once

#include "model/framework/Enumeration.h"

namespace zr {

/// The kinds of rewarded video, each with a pause of its own.
ZR_ENUMERATION(UserTimers, reward_video_gems = 1, reward_video_chest = 2);

} // namespace zr
