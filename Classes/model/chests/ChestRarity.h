/*
 * Numbers the chest rarities as separate bits, with none for 0.
 */
#pragma once

#include "model/framework/Enumeration.h"

namespace zr {

ZR_ENUMERATION(ChestRarity, normal = 1, rare = 2, epic = 4);

} // namespace zr
