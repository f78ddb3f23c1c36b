/*
 * Declares the receiving side of the tutorial steps, in the same way as IVisitorAutoAction does
 * for auto-play. A step's `accept` calls the overload of its own type, and the visitor does the
 * work with the step's fields. Steps are data, so whatever lasts from one step to the next, such
 * as a lock or a shown hand, has to be kept on the visitor's side. A new kind needs a declaration
 * and an overload here, besides its class.
 */
#pragma once

#include <string>

namespace zr {

// Declarations suffice for pointer parameters, and TutorialSteps.h can include this header without
// a cycle.
class TutorialAction;
class TutorialActionAnalitics;
class TutorialActionCenterCameraToPos;
class TutorialActionCenterCameraToUnit;
class TutorialActionComplete;
class TutorialActionCreateNode;
class TutorialActionHideUi;
class TutorialActionHighlightUi;
class TutorialActionLockMenuUnit;
class TutorialActionLockMovingUnits;
class TutorialActionLockScrollArea;
class TutorialActionLockTouches;
class TutorialActionMoveHand;
class TutorialActionRemoveDoubleTap;
class TutorialActionRemoveHand;
class TutorialActionRemoveText;
class TutorialActionSetPropertyToNode;
class TutorialActionShowCheck;
class TutorialActionShowDoubleTap;
class TutorialActionShowText;
class TutorialActionSleep;
class TutorialActionUnHighlightUi;
class TutorialActionUnlockMovingUnits;
class TutorialActionWaitCampDestroy;
class TutorialActionWaitCapture;
class TutorialActionWaitChestSlotChanged;
class TutorialActionWaitConstructionFinished;
class TutorialActionWaitCreateUnitFinish;
class TutorialActionWaitCreateUnitStart;
class TutorialActionWaitEnergy;
class TutorialActionWaitResponseAbilityChanged;
class TutorialActionWaitResponseCommand;
class TutorialActionWaitScene;
class TutorialActionWaitUi;
class TutorialActionWaitUnitInArea;
class TutorialActionWaitUnitSelected;
class TutorialActionWaitWindowWasClosed;

/// Performs each kind of tutorial step.
class IVisitorTutorialAction {
public:
    static constexpr const char* TYPE = "IVisitorTutorialAction";

    virtual ~IVisitorTutorialAction() = default;

    // Gets a step of the base type, which holds nothing but auto-play steps.
    virtual void visit(TutorialAction* action) = 0;
    virtual void visit(TutorialActionComplete* action) = 0;
    virtual void visit(TutorialActionSleep* action) = 0;
    // Serves both directions: the step's `lock` flag says whether to lock or to release.
    virtual void visit(TutorialActionLockTouches* action) = 0;
    // `visit` returns nothing, so a visitor can't report by its result that a wait is over; this
    // holds for the other waits too.
    virtual void visit(TutorialActionWaitScene* action) = 0;
    virtual void visit(TutorialActionHighlightUi* action) = 0;
    // The step names no element, so what to restore must be known to the visitor.
    virtual void visit(TutorialActionUnHighlightUi* action) = 0;
    virtual void visit(TutorialActionHideUi* action) = 0;
    virtual void visit(TutorialActionWaitUi* action) = 0;
    virtual void visit(TutorialActionWaitCreateUnitStart* action) = 0;
    virtual void visit(TutorialActionWaitCreateUnitFinish* action) = 0;
    virtual void visit(TutorialActionCreateNode* action) = 0;
    virtual void visit(TutorialActionMoveHand* action) = 0;
    virtual void visit(TutorialActionLockMovingUnits* action) = 0;
    // Carries no circle; it undoes the limit that TutorialActionLockMovingUnits set.
    virtual void visit(TutorialActionUnlockMovingUnits* action) = 0;
    // Ends the hand that TutorialActionMoveHand shows, again without naming it.
    virtual void visit(TutorialActionRemoveHand* action) = 0;
    virtual void visit(TutorialActionWaitUnitInArea* action) = 0;
    virtual void visit(TutorialActionSetPropertyToNode* action) = 0;
    virtual void visit(TutorialActionCenterCameraToUnit* action) = 0;
    virtual void visit(TutorialActionCenterCameraToPos* action) = 0;
    virtual void visit(TutorialActionShowDoubleTap* action) = 0;
    // Has no unit name, although the step that shows the hint has one.
    virtual void visit(TutorialActionRemoveDoubleTap* action) = 0;
    virtual void visit(TutorialActionWaitUnitSelected* action) = 0;
    virtual void visit(TutorialActionAnalitics* action) = 0;
    // Takes a flag as the touch lock does, so there is no separate unlocking overload.
    virtual void visit(TutorialActionLockScrollArea* action) = 0;
    virtual void visit(TutorialActionShowCheck* action) = 0;
    virtual void visit(TutorialActionShowText* action) = 0;
    // Removes the text without telling which one, so the visitor has to keep track of it.
    virtual void visit(TutorialActionRemoveText* action) = 0;
    virtual void visit(TutorialActionWaitCampDestroy* action) = 0;
    // Has neither a flag nor an unlocking counterpart among these overloads.
    virtual void visit(TutorialActionLockMenuUnit* action) = 0;
    virtual void visit(TutorialActionWaitChestSlotChanged* action) = 0;
    virtual void visit(TutorialActionWaitWindowWasClosed* action) = 0;
    virtual void visit(TutorialActionWaitCapture* action) = 0;
    virtual void visit(TutorialActionWaitResponseCommand* action) = 0;
    virtual void visit(TutorialActionWaitResponseAbilityChanged* action) = 0;
    virtual void visit(TutorialActionWaitEnergy* action) = 0;
    virtual void visit(TutorialActionWaitConstructionFinished* action) = 0;

    // Gives the interface's name by default, as in IVisitorAutoAction.
    virtual std::string get_type() const { return TYPE; }
};

} // namespace zr
