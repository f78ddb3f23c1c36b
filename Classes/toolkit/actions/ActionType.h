#pragma once

#include "engine/actions/Action.h"

#include <string>

/// Types a localised text out, letter by letter, on a label or a text widget.
class ActionType final : public engine::IntervalAction {
public:
    static IntrusivePtr<ActionType> create(float duration, const std::string& text) {
        return make_intrusive<ActionType>(duration, text);
    }

    ActionType(float duration, std::string text) : IntervalAction(duration), _text(std::move(text)) {}

    engine::ActionPtr clone() const override { return create(getDuration(), _text); }
    engine::ActionPtr reverse() const override { return clone(); }

    void startWithTarget(engine::Node* target) override;
    void update(float t) override { updateString(t); }
    void updateString(float t);

private:
    std::string _text;
    std::u16string _typed;
};
