/*
 * Gives the base tutorial step its hand-over to a visitor and registers the tutorial records with
 * all step kinds. The base lives apart from the kinds, so it can be included without them, while
 * this code needs them all for the registration.
 */
#include "model/tutorial/TutorialAction.h"

#include "model/framework/Definition.h"
#include "model/tutorial/DataTutorial.h"
#include "model/tutorial/TutorialSteps.h"
#include "model/tutorial/TutorialWaits.h"

namespace zr {

void TutorialAction::accept(IVisitorTutorialAction* visitor) {
    // Selects the overload for a plain step. The visitor's full type is needed for the call, and
    // it arrives through TutorialSteps.h.
    visitor->visit(this);
}

// Steps from TutorialSteps.h and TutorialWaits.h share one registration with the tutorial itself.
// The auto-play steps that they hold are registered separately, by `register_auto_actions`.
ZR_DEFINE_CLASSES(register_tutorial_records, DataTutorial, DataTutorialTestData, TutorialAction,
                  TutorialActionAnalitics, TutorialActionCenterCameraToPos, TutorialActionCenterCameraToUnit,
                  TutorialActionComplete, TutorialActionCreateNode, TutorialActionHideUi, TutorialActionHighlightUi,
                  TutorialActionUnHighlightUi, TutorialActionLockMenuUnit, TutorialActionLockMovingUnits,
                  TutorialActionUnlockMovingUnits, TutorialActionLockScrollArea, TutorialActionLockTouches,
                  TutorialActionMoveHand, TutorialActionRemoveHand, TutorialActionShowDoubleTap,
                  TutorialActionRemoveDoubleTap, TutorialActionSetPropertyToNode, TutorialActionShowCheck,
                  TutorialActionShowText, TutorialActionRemoveText, TutorialActionSleep, TutorialActionWaitCampDestroy,
                  TutorialActionWaitCapture, TutorialActionWaitChestSlotChanged, TutorialActionWaitConstructionFinished,
                  TutorialActionWaitCreateUnitFinish, TutorialActionWaitCreateUnitStart, TutorialActionWaitEnergy,
                  TutorialActionWaitResponseAbilityChanged, TutorialActionWaitResponseCommand, TutorialActionWaitScene,
                  TutorialActionWaitUi, TutorialActionWaitUnitInArea, TutorialActionWaitUnitSelected,
                  TutorialActionWaitWindowWasClosed);

} // namespace zr
