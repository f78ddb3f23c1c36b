#pragma once

#include "toolkit/events/EventBase.h"

class SpineNode;

/// Plays a clip on a `SpineNode`, and queues the one after it.
class EventSpineAnimate final : public EventBase {
public:
    void execute(NodeExt* context) override;
    void setParam(const std::string& name, const std::string& value) override;

private:
    void setMixes(SpineNode& node) const;

    std::string _play;
    std::string _next;
    /// Below 0, the node's own mix stays.
    float _mixTime = -1;
    float _nextMixTime = -1;
    float _timeScale = 1;
    float _nextDelay = 0;
    bool _loop = true;
};

/// Puts a `SpineNode` into its setup pose.
class EventSpineReset final : public EventBase {
public:
    void execute(NodeExt* context) override;
};
