/*
 * Lists the capture point actions for the object framework; what each one does is left to the
 * visitor.
 */
#include "model/battle/GameplayAction.h"

#include "model/framework/Definition.h"

namespace zr {

ZR_DEFINE_CLASSES(register_gameplay_actions, GameplayAction, GameplayActionAddLeadership, GameplayActionCreateUnit,
                  GameplayActionDeleteUnit, GameplayActionHideFog, GameplayActionChangeSkin,
                  GameplayActionEnergyIncrease);

} // namespace zr
