/*
 * Names the five kinds of unit, each a separate bit.
 */
#pragma once

#include "model/framework/Enumeration.h"

namespace zr {

ZR_ENUMERATION(UnitKind, squad = 1, turret = 2, hero = 4, building = 8, other = 16);

} // namespace zr
