#pragma once

#include "model/framework/Enumeration.h"

namespace zr {

/// A member's name is also that of its `DataTechonolyTier`.
ZR_ENUMERATION(TechnologyTier, tier_1 = 1, tier_2 = 2, tier_3 = 4, tier_4 = 8);

} // namespace zr
