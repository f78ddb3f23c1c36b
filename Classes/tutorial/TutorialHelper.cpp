/*
 * Runs a tutorial as a list of steps with one index. `launch` resets the state and calls `next`,
 * which visits steps until one waits; from then on `update` visits the waiting step once a frame
 * until `continuation` clears the wait and calls `next` again. `_waiting` passes control between
 * the two, and the touch listener added in `attach` reads `_touchesLocked` at each new touch.
 */
#include "tutorial/TutorialHelper.h"

#include "app/client/Model.h"
#include "app/client/TutorialProgress.h"
#include "engine/app/Director.h"
#include "engine/input/EventDispatcher.h"
#include "model/DataStorage.h"
#include "tutorial/autoplay/AutoActionHelper.h"

namespace {

/// Ahead of every node's listener.
constexpr int kTouchLockPriority = -999;

} // namespace

void TutorialHelper::onCreate() {
    attach();
}

void TutorialHelper::attach() {
    engine::Director& director = engine::Director::shared();
    // A shut-down director forgets its timers and listeners together.
    if (director.scheduler().isScheduled(this, "tutorial"))
        return;
    director.scheduler().schedule(this, "tutorial", engine::Timing::every(0), [this](float dt) { update(dt); });

    const auto lock = make_intrusive<engine::TouchListener>();
    lock->swallows = true;
    lock->onBegan = [this](engine::Touch&, engine::Event& event) {
        if (_touchesLocked)
            event.stopPropagation();
        return _touchesLocked;
    };
    director.events().addListener(lock, kTouchLockPriority);
}

bool TutorialHelper::canLaunch(const std::string& name) const {
    return zr::all_hold(zr::DataStorage::shared().get<zr::DataTutorial>(name)->conditions, USER()) && !isComplete(name);
}

bool TutorialHelper::isComplete(const std::string& name) const {
    return TutorialProgress::isComplete(name);
}

void TutorialHelper::launch(const std::string& name) {
    // The running tutorial is over even when the lookup below throws for an unknown name.
    clear();
    _tutorial = zr::DataStorage::shared().get<zr::DataTutorial>(name);
    next();
}

void TutorialHelper::clear() {
    _tutorial = nullptr;
    // `next` increments before it reads, so -1 makes index 0 the first step.
    _stepIndex = -1;
    _waiting = _touchesLocked = _windowShown = false;
    _sleepTime = 0;
    _listening.clear();
    _overlays.clear();
}

zr::TutorialAction* TutorialHelper::currentStep() const {
    const bool inRange = _tutorial && _stepIndex >= 0 && _stepIndex < std::ssize(_tutorial->actions);
    return inRange ? _tutorial->actions[static_cast<std::size_t>(_stepIndex)].get() : nullptr;
}

// A wait that is over at once comes back here from its own visit, so the steps after it precede its auto-play steps.
void TutorialHelper::next() {
    while (_tutorial && !_waiting && _stepIndex < std::ssize(_tutorial->actions)) {
        ++_stepIndex;
        // The reference holds the step through its own visit and its auto-play actions, even if
        // one of them changes the current step.
        const IntrusivePtr<zr::TutorialAction> step = currentStep();
        if (!step)
            return;
        step->accept(this);
        if (step->auto_action)
            AutoActionHelper().apply(*step->auto_action);
        for (const auto& action : step->auto_actions)
            AutoActionHelper().apply(*action);
    }
}

void TutorialHelper::wait() {
    // Further calls during the same wait do not notify again.
    if (!_waiting && currentStep())
        observerWait.notify(currentStep());
    _waiting = true;
}

void TutorialHelper::continuation() {
    _waiting = _touchesLocked = _windowShown = false;
    _sleepTime = 0;
    _listening.clear();
    next();
}

void TutorialHelper::update(float dt) {
    if (_waiting && _sleepTime > 0) {
        _sleepTime -= dt;
        // With 0.03 seconds left and frames of 0.016, the second frame ends the sleep. The return
        // skips the visit below, since `next` may already have visited the step that is current by
        // then.
        if (_sleepTime <= 0)
            return continuation();
    }
    _overlays.updateNodes();
    _overlays.updateMovedHand(dt);
    if (const IntrusivePtr<zr::TutorialAction> step = currentStep(); step && _waiting)
        step->accept(this);
}
