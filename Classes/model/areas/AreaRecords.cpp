/*
 * Lists the two area record classes under register_area_records.
 */
#include "model/areas/DataAreaInfo.h"
#include "model/framework/Definition.h"

namespace zr {

ZR_DEFINE_CLASSES(register_area_records, AreaInfoVisual, DataAreaInfo);

} // namespace zr
