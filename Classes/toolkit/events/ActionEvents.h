#pragma once

#include "toolkit/events/EventBase.h"

/// Runs a copy of one of the context's named actions on the target, or stops such a copy, as its "state" says.
class EventAction : public EventBase {
public:
    explicit EventAction(std::string state = {}) : _state(std::move(state)) {}

    void execute(NodeExt* context) override;
    void setParam(const std::string& name, const std::string& value) override;
    std::string getParam(const std::string& name) const override { return name == "action" ? _actionName : ""; }

private:
    std::string _actionName;
    std::string _state;
};

class EventRunAction final : public EventAction {
public:
    EventRunAction() : EventAction("run") {}
};

class EventStopAction final : public EventAction {
public:
    EventStopAction() : EventAction("stop") {}
};

class EventStopAllAction final : public EventAction {
public:
    void execute(NodeExt* context) override;
};
