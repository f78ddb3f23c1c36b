#pragma once

#include "toolkit/events/EventBase.h"

/// Sets one property of the target, written property="visible" value="no", or just visible="no".
class EventSetProperty final : public EventBase {
public:
    void execute(NodeExt* context) override;
    void setParam(const std::string& name, const std::string& value) override;

private:
    std::string _property;
    std::string _value;
};
