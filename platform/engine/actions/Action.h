#pragma once

#include "base/IntrusivePtr.h"
#include "base/RefCounted.h"

#include <limits>

namespace engine {

class Node;
class Action;
using ActionPtr = IntrusivePtr<Action>;

/// A change of a node over time. An action object serves one node at a time; to serve more, clone it.
class Action : public RefCounted {
public:
    static constexpr float kEndless = std::numeric_limits<float>::infinity();

    explicit Action(float duration = 0);

    /// A deep copy, ready to start.
    virtual ActionPtr clone() const = 0;
    /// The action that undoes this one; empty for the kinds that have none.
    virtual ActionPtr reverse() const { return nullptr; }

    virtual void startWithTarget(Node* target);
    /// `t` goes from 0 to exactly 1; an ease may overshoot on the way.
    virtual void update(float t) = 0;
    /// Brings the action to that many seconds after its start.
    virtual void seek(double seconds);
    virtual void stop() {}

    void step(float dt);
    bool isDone() const { return _done; }

    float getDuration() const { return _duration; }
    Node* getTarget() const { return _target; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    void setDuration(float duration);

private:
    Node* _target = nullptr;
    double _elapsed = 0;
    float _duration = 0;
    int _tag = -1;
    bool _done = false;
};

/// The bases that say in their name whether an action takes time.
class IntervalAction : public Action {
public:
    using Action::Action;
};

class InstantAction : public Action {
public:
    InstantAction() = default;
};

} // namespace engine
