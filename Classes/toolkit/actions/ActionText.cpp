/*
 * Animates a number in a text widget by rewriting the whole string on each update, prefix and
 * suffix included.
 */
#include "toolkit/actions/ActionText.h"

#include "core/runtime/Conversions.h"
#include "core/runtime/Numbers.h"
#include "engine/widgets/Text.h"

IntrusivePtr<ActionText> ActionText::create(float duration, float end, bool asInteger, const std::string& prefix,
                                            const std::string& suffix) {
    auto action = make_intrusive<ActionText>();
    action->setDuration(duration);
    action->_end = end;
    action->_asInteger = asInteger;
    action->_prefix = prefix;
    action->_suffix = suffix;
    return action;
}

void ActionText::startWithTarget(engine::Node* target) {
    IntervalAction::startWithTarget(target);
    // Read when the action starts, not when it is created. A target of another type leaves
    // `_start` unchanged.
    if (const auto* text = dynamic_cast<engine::Text*>(target))
        _start = strToFloat(text->getString());
}

void ActionText::update(float t) {
    // From 10 to 20 at `t` 0.25 gives 12.5, shown as 12 in integer mode. At 1 the result is
    // exactly `_end`.
    const float value = std::lerp(_start, _end, t);
    if (auto* text = dynamic_cast<engine::Text*>(getTarget()))
        text->setString(_prefix + (_asInteger ? toStr(truncateToInt(value)) : toStr(value)) + _suffix);
}
