/*
 * Registers the concrete condition kinds for the object framework; the abstract Condition isn't in
 * the list.
 */
#include "model/conditions/ConditionKinds.h"
#include "model/framework/Definition.h"

namespace zr {

ZR_DEFINE_CLASSES(register_conditions, ConditionDontHasUnitsWithLevel, ConditionHasChestInSlot,
                  ConditionHasPurchasedItem, ConditionNonPurchasedNoAds, ConditionRating, ConditionTechnology,
                  ConditionTutorialComplete);

} // namespace zr
