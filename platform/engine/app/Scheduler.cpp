/*
 * Shares out the frame's scaled time and then runs the functions posted from other threads. `tick`
 * walks a copy of the timer list, so callbacks may schedule and cancel at will, and the cancelled
 * flag stops a timer that was removed after the copy was made. The mutex guards the posted list
 * alone; timers and rosters have no lock and belong to the ticking thread.
 */
#include "engine/app/Scheduler.h"

#include <algorithm>

namespace engine {

void Scheduler::schedule(const void* target, const std::string& key, const Timing& timing, Callback callback) {
    unschedule(target, key);
    _timers.push_back(std::make_shared<Timer>(Timer{target, key, timing, std::move(callback), timing.delay}));
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const {
    return std::ranges::any_of(_timers,
                               [&](const auto& timer) { return timer->target == target && timer->key == key; });
}

void Scheduler::unschedule(const void* target, const std::string& key) {
    cancelIf([&](const Timer& timer) { return timer.target == target && timer.key == key; });
}

void Scheduler::unscheduleAll(const void* target) {
    cancelIf([&](const Timer& timer) { return timer.target == target; });
}

void Scheduler::setPaused(const void* target, bool paused) {
    for (const auto& timer : _timers) {
        if (timer->target == target)
            timer->paused = paused;
    }
}

void Scheduler::post(std::function<void()> function) {
    const std::scoped_lock lock(_postedMutex);
    _posted.push_back(std::move(function));
}

void Scheduler::tick(float dt) {
    dt *= _timeScale;
    _acting.step(dt);
    _updating.step(dt);
    for (const auto& timer : std::vector(_timers)) {
        if (!timer->cancelled && !timer->paused)
            advance(*timer, dt);
    }

    std::unique_lock lock(_postedMutex);
    // The functions run after the lock is released, so one of them may call `post`; what it adds
    // waits for the next tick.
    const auto posted = std::exchange(_posted, {});
    lock.unlock();
    for (const auto& function : posted)
        function();
}

void Scheduler::reset() {
    cancelIf([](const Timer&) { return true; });
    _timeScale = 1;
    const std::scoped_lock lock(_postedMutex);
    _posted.clear();
}

void Scheduler::cancelIf(const std::function<bool(const Timer&)>& matches) {
    // The callbacks die after the list is in order: what they own may come back here.
    const auto previous = _timers;
    std::erase_if(_timers, [&](const auto& timer) { return timer->cancelled = matches(*timer); });
}

void Scheduler::advance(Timer& timer, float dt) {
    timer.sinceLast += dt;
    timer.untilDue -= dt;
    if (timer.untilDue > 0)
        return;
    // It keeps its rhythm, but does not fire in a burst after a long frame.
    timer.untilDue = std::max(timer.untilDue + timer.timing.interval, 0.f);
    // With `repeats` at 2 the count goes 2, 1, 0 and the third firing cancels the timer; `once`
    // starts at 0 and is cancelled by its first. Cancelling before the callback lets the callback
    // schedule the same target and key again.
    if (timer.timing.repeats != Timing::kForever && timer.timing.repeats-- == 0)
        cancelIf([&](const Timer& other) { return &other == &timer; });
    timer.callback(std::exchange(timer.sinceLast, 0));
}

} // namespace engine
