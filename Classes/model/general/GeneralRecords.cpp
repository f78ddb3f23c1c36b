/*
 * Groups the general data records and the empty SerializedObject under one registration name,
 * register_general_records.
 */
#include "model/framework/Definition.h"
#include "model/framework/SerializedObject.h"
#include "model/general/DataBotParameters.h"
#include "model/general/DataLocale.h"
#include "model/general/DataParams.h"

namespace zr {

ZR_DEFINE_CLASSES(register_general_records, DataBotParameters, DataLocale, DataParams, SerializedObject);

} // namespace zr
