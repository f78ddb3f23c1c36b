/*
 * Registers the technology records together with the tier records that hold prices and durations.
 */
#include "model/framework/Definition.h"
#include "model/technologies/DataTechnology.h"
#include "model/technologies/DataTechonolyTier.h"

namespace zr {

ZR_DEFINE_CLASSES(register_technology_records, DataTechnology, DataTechnologyParameter, DataTechnologyVisual,
                  DataTechonolyTier);

} // namespace zr
