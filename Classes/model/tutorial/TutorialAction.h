#pragma once

#include "model/tutorial/AutoAction.h"

namespace zr {

class IVisitorTutorialAction;

/// One step of a tutorial; the kinds are in TutorialSteps.h and TutorialWaits.h. By itself it only hands over its
/// auto-play steps, the single one first.
class TutorialAction : public Object {
public:
    IntrusivePtr<AutoAction> auto_action;
    std::vector<IntrusivePtr<AutoAction>> auto_actions;

    virtual void accept(IVisitorTutorialAction* visitor);

    ZR_CLASS(TutorialAction, Object, auto_action, auto_actions);
};

} // namespace zr
