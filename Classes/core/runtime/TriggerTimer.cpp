#include "core/runtime/TriggerTimer.h"

#include <utility>

void TriggerTimer::addTrigger(float time, std::function<void()> callback) {
    _triggers.push_back({time, std::move(callback)});
}

void TriggerTimer::update(float dt) {
    float start = _current;
    float end = start + dt;
    for (;;) {
        fireBetween(start, end);
        _current = end;
        if (!(_period > 0 && end >= _period))
            return;
        _current = start = 0;
        end -= _period;
    }
}

void TriggerTimer::clear() {
    _triggers.clear();
    _current = _period = 0;
    ++_clearings;
}

void TriggerTimer::fireBetween(float start, float end) {
    // A callback may add triggers, which wait for the next window, or clear the timer, which ends this one.
    const unsigned clearings = _clearings;
    for (std::size_t i = 0, count = _triggers.size(); i < count && clearings == _clearings; ++i) {
        if (start <= _triggers[i].time && _triggers[i].time <= end) {
            const auto callback = _triggers[i].callback;
            callback();
        }
    }
}
