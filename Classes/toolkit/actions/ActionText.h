#pragma once

#include "engine/actions/Action.h"

#include <string>

/// Counts the number in a text widget from what it shows to an end value.
class ActionText final : public engine::IntervalAction {
public:
    static IntrusivePtr<ActionText> create(float duration, float end, bool asInteger = true,
                                           const std::string& prefix = {}, const std::string& suffix = {});

    engine::ActionPtr clone() const override { return create(getDuration(), _end, _asInteger, _prefix, _suffix); }
    /// Counts back to where this one started.
    engine::ActionPtr reverse() const override { return create(getDuration(), _start, _asInteger, _prefix, _suffix); }

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

private:
    bool _asInteger = true;
    float _start = 0;
    float _end = 0;
    std::string _prefix;
    std::string _suffix;
};
