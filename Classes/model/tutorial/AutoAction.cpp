/*
 * Gives the base step its hand-over to a visitor and registers it with all the kinds of auto-play
 * step.
 */
#include "model/tutorial/AutoAction.h"

#include "model/framework/Definition.h"
#include "model/tutorial/AutoActionKinds.h"

namespace zr {

void AutoAction::accept(IVisitorAutoAction* visitor) {
    // `this` is a plain AutoAction here, so the base overload is chosen; a kind must override
    // `accept` to reach its own.
    visitor->visit(this);
}

ZR_DEFINE_CLASSES(register_auto_actions, AutoAction, AutoActionBuildUnit, AutoActionCheatAddAbility,
                  AutoActionCheatAddResource, AutoActionClick, AutoActionClickUnit, AutoActionCloseWindow,
                  AutoActionCreateAbilities, AutoActionDoubleClick, AutoActionExitApp, AutoActionFinishBattle,
                  AutoActionMoveSquad, AutoActionPressButton, AutoActionRecruiteUnit, AutoActionRunBattle,
                  AutoActionSelectAbility, AutoActionTouchDrag);

} // namespace zr
