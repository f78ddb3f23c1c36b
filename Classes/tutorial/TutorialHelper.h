#pragma once

#include "core/runtime/Observer.h"
#include "core/runtime/Singlton.h"
#include "core/runtime/Subscriptions.h"
#include "model/tutorial/IVisitorTutorialAction.h"
#include "tutorial/TutorialOverlays.h"

namespace zr {
class CommandBase;
class DataTutorial;
} // namespace zr

/// Plays one tutorial at a time over whatever is on the screen. It visits the steps in order until one waits, and
/// visits that one again every frame. A step whose node or battle is not there is skipped; such a wait goes on waiting.
/// The visits are in TutorialSteps.cpp and TutorialWaits.cpp.
class TutorialHelper final : public Singlton<TutorialHelper>, public zr::IVisitorTutorialAction {
public:
    /// A step has begun to wait.
    Observer<void(zr::TutorialAction*)> observerWait;

    /// Its conditions hold and it is not complete. Like `launch`, it throws std::out_of_range for an unknown name.
    bool canLaunch(const std::string& name) const;
    bool isComplete(const std::string& name) const;

    /// Takes the place of the running one, without asking `canLaunch`.
    void launch(const std::string& name);
    /// Nothing of the tutorial acts afterwards; only its text stays on the screen.
    void clear();
    bool isActive() const { return currentStep() != nullptr; }
    /// Takes the director's frames and touches, as on creation, unless it has them. A director that was shut down and
    /// started again needs this.
    void attach();

private:
    void onCreate() override;
    void update(float dt);

    /// Null before the first step and after the last.
    zr::TutorialAction* currentStep() const;
    void next();
    void wait();
    /// Every wait ends through it, and so does the touch lock.
    void continuation();
    void waitUntil(bool done);
    /// Ends the wait at the first notification for which `test` holds.
    template <class Signature, class Test>
    void listen(Observer<Signature>& observer, Test test);

    void visit(zr::TutorialAction* /*step*/) override {}
    void visit(zr::TutorialActionComplete* step) override;
    void visit(zr::TutorialActionAnalitics* step) override;
    void visit(zr::TutorialActionLockTouches* step) override;
    void visit(zr::TutorialActionHighlightUi* step) override;
    void visit(zr::TutorialActionUnHighlightUi* step) override;
    void visit(zr::TutorialActionHideUi* step) override;
    void visit(zr::TutorialActionCreateNode* step) override;
    void visit(zr::TutorialActionSetPropertyToNode* step) override;
    void visit(zr::TutorialActionMoveHand* step) override;
    void visit(zr::TutorialActionRemoveHand* step) override;
    void visit(zr::TutorialActionShowText* step) override;
    void visit(zr::TutorialActionRemoveText* step) override;
    void visit(zr::TutorialActionShowCheck* step) override;
    void visit(zr::TutorialActionShowDoubleTap* step) override;
    void visit(zr::TutorialActionRemoveDoubleTap* step) override;
    void visit(zr::TutorialActionCenterCameraToUnit* step) override;
    void visit(zr::TutorialActionCenterCameraToPos* step) override;
    void visit(zr::TutorialActionLockMovingUnits* step) override;
    void visit(zr::TutorialActionUnlockMovingUnits* step) override;
    void visit(zr::TutorialActionLockScrollArea* step) override;
    void visit(zr::TutorialActionLockMenuUnit* step) override;

    void visit(zr::TutorialActionSleep* step) override;
    void visit(zr::TutorialActionWaitScene* step) override;
    void visit(zr::TutorialActionWaitUi* step) override;
    void visit(zr::TutorialActionWaitWindowWasClosed* step) override;
    void visit(zr::TutorialActionWaitUnitInArea* step) override;
    void visit(zr::TutorialActionWaitEnergy* step) override;
    void visit(zr::TutorialActionWaitCreateUnitStart* step) override;
    void visit(zr::TutorialActionWaitCreateUnitFinish* step) override;
    void visit(zr::TutorialActionWaitUnitSelected* step) override;
    void visit(zr::TutorialActionWaitCampDestroy* step) override;
    void visit(zr::TutorialActionWaitCapture* step) override;
    void visit(zr::TutorialActionWaitConstructionFinished* step) override;
    void visit(zr::TutorialActionWaitChestSlotChanged* step) override;
    void visit(zr::TutorialActionWaitResponseAbilityChanged* step) override;
    void visit(zr::TutorialActionWaitResponseCommand* step) override;

    const zr::DataTutorial* _tutorial = nullptr;
    int _stepIndex = -1;
    bool _waiting = false;
    bool _touchesLocked = false;
    /// The window whose closing is awaited has been seen.
    bool _windowShown = false;
    /// Seconds left.
    float _sleepTime = 0;
    Subscriptions _listening;
    TutorialOverlays _overlays;
};

/// Whether the answer is of that type, or is a sequence that holds one at any depth.
bool checkResponse(const std::string& type, const zr::CommandBase* answer);
