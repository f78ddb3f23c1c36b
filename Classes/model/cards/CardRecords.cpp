/*
 * Lists both card ladder records for the object framework.
 */
#include "model/cards/DataCardsLadder.h"
#include "model/cards/DataHeroLadder.h"
#include "model/framework/Definition.h"

namespace zr {

ZR_DEFINE_CLASSES(register_card_records, DataCardsLadder, DataHeroLadder);

} // namespace zr
