/*
 * Defines the currency records together, since their headers hold only data.
 */
#include "model/framework/Definition.h"
#include "model/resources/DataPrice.h"
#include "model/resources/DataResource.h"
#include "model/resources/RewardMultiplier.h"

namespace zr {

ZR_DEFINE_CLASSES(register_resource_records, DataPrice, DataResource, DataResourceVisual, RewardMultiplier);

} // namespace zr
