#pragma once

#include "engine/app/NodeRoster.h"

#include <memory>
#include <mutex>

namespace engine {

/// When a timer fires: first after `delay`, then every `interval`, `repeats` more times. Never before the next tick.
struct Timing {
    static constexpr int kForever = -1;

    float delay = 0;
    float interval = 0;
    int repeats = kForever;

    static Timing once(float delay) { return {delay, 0, 0}; }
    /// An interval of 0 means every frame.
    static Timing every(float interval) { return {interval, interval, kForever}; }
};

/// Hands out the frame's time: to actions, then to updating nodes, then to timers; last come the posted functions.
class Scheduler {
public:
    /// It is given the time since it was scheduled or last called.
    using Callback = std::function<void(float)>;

    /// A timer is known by its target and key together, and replaces one so known. The target is only a name.
    void schedule(const void* target, const std::string& key, const Timing& timing, Callback callback);
    bool isScheduled(const void* target, const std::string& key) const;
    void unschedule(const void* target, const std::string& key);
    void unscheduleAll(const void* target);
    void setPaused(const void* target, bool paused);

    /// Has `function` run on the main thread during the next tick. The one operation that any thread may call.
    void post(std::function<void()> function);

    float getTimeScale() const { return _timeScale; }
    void setTimeScale(float scale) { _timeScale = scale; }

    void tick(float dt);
    /// Drops every timer and posted function.
    void reset();

    NodeRoster& updating() { return _updating; }
    NodeRoster& acting() { return _acting; }

private:
    struct Timer {
        const void* target;
        std::string key;
        Timing timing;
        Callback callback;
        float untilDue = 0;
        float sinceLast = 0;
        bool paused = false;
        bool cancelled = false;
    };

    void cancelIf(const std::function<bool(const Timer&)>& matches);
    void advance(Timer& timer, float dt);

    NodeRoster _updating = NodeRoster::ofUpdates();
    NodeRoster _acting = NodeRoster::ofActions();
    std::vector<std::shared_ptr<Timer>> _timers;
    std::mutex _postedMutex;
    std::vector<std::function<void()>> _posted;
    float _timeScale = 1;
};

} // namespace engine
