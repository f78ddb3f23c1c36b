/*
 * Lists the ability record classes under register_ability_records.
 */
#include "model/abilities/DataAbility.h"
#include "model/framework/Definition.h"

namespace zr {

ZR_DEFINE_CLASSES(register_ability_records, DataAbility, DataAbilityVisual);

} // namespace zr
