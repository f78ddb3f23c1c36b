/*
 * Registers the chest record and its visual part for the object framework.
 */
#include "model/chests/DataChest.h"
#include "model/framework/Definition.h"

namespace zr {

ZR_DEFINE_CLASSES(register_chest_records, DataChest, DataChestVisual);

} // namespace zr
