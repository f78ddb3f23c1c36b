#pragma once

#include "model/framework/Enumeration.h"

namespace zr {

/// The currencies. A member's name is also that of its `DataResource`.
ZR_ENUMERATION(Resource, gems = 1, gold = 2, gear = 4, gear_1 = 8, gear_2 = 16, gear_3 = 32);

} // namespace zr
