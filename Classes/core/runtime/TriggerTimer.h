#pragma once

#include <functional>
#include <vector>

/// Adds up frame time and fires callbacks at set times, once or in every period.
class TriggerTimer {
public:
    void addTrigger(float time, std::function<void()> callback);

    /// The period after which the time wraps to 0; there is none unless it is above 0.
    void setFrequence(float period) { _period = period; }
    float frequence() const { return _period; }

    /// From inside a callback this is lost, since `update` sets the time afterwards. The attack cycle relies on that.
    void reset(float time = 0) { _current = time; }
    float current() const { return _current; }

    /// Fires the triggers in [current, current + dt]. Both ends count, so one on a boundary fires on either side of it.
    void update(float dt);

    /// Removes the triggers and sets the time and the period to 0.
    void clear();

private:
    struct Trigger {
        float time;
        std::function<void()> callback;
    };

    void fireBetween(float start, float end);

    float _current = 0;
    float _period = -1;
    std::vector<Trigger> _triggers;
    unsigned _clearings = 0;
};
