/*
 * Matches a unit's record by exact equality, on its kind or on its name.
 */
#include "model/units/UnitFilter.h"

#include "model/units/DataUnit.h"

namespace zr {

bool UnitFilterKind::is_suitable(const DataUnit* unit) const {
    return unit->kind == kind;
}

bool UnitFilterName::is_suitable(const DataUnit* unit) const {
    return unit->name == name;
}

} // namespace zr
