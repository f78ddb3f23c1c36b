/*
 * Registers the unit records and the two concrete filters; the abstract UnitFilter is not listed.
 */
#include "model/framework/Definition.h"
#include "model/units/DataUnit.h"
#include "model/units/DataUnitsDictionary.h"
#include "model/units/UnitFilter.h"

namespace zr {

ZR_DEFINE_CLASSES(register_unit_records, DataUnit, DataUnitVisual, DataUnitsDictionary, MenuBuyUnitParameters,
                  UnitFilterKind, UnitFilterName);

} // namespace zr
