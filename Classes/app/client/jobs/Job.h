#pragma once

#include "base/RefCounted.h"
#include "core/runtime/Subscriptions.h"

/// One step of a chain. It finishes when it says so: at once, or after an answer, an event or a timer.
class Job : public engine::RefCounted {
public:
    virtual int getCurrentProgress() const { return _complete ? 1 : 0; }
    virtual int getTotalProgress() const { return 1; }
    bool isComplete() const { return getCurrentProgress() >= getTotalProgress(); }

    /// Whether its sequence has called `execute`.
    bool isStarted() const { return _started; }
    void start();

    virtual void execute() = 0;
    /// Marks it finished and ends its subscriptions.
    virtual void complete();
    /// Called every frame while it is its sequence's current job.
    virtual void update(float /*dt*/) {}

protected:
    Subscriptions _subscriptions;

private:
    bool _started = false;
    bool _complete = false;
};
