/*
 * Looks the text up when the action starts, then shows a growing part of it, measured in UTF-16
 * units.
 */
#include "toolkit/actions/ActionType.h"

#include "base/Utf8.h"
#include "engine/widgets/Text.h"
#include "toolkit/resources/Localization.h"

#include <algorithm>

void ActionType::startWithTarget(engine::Node* target) {
    IntervalAction::startWithTarget(target);
    _typed = engine::utf8ToUtf16(Localization::shared().locale(_text)).value_or(u"");
}

void ActionType::updateString(float t) {
    // Five units at `t` 0.5 give 2.5, cut to 2. The clamp keeps the count within the text if `t`
    // leaves the range 0 to 1.
    const auto count = static_cast<std::size_t>(static_cast<float>(_typed.size()) * std::clamp(t, 0.f, 1.f));
    // Half of a surrogate pair cannot be shown; the text then waits a step.
    const auto shown = engine::utf16ToUtf8(std::u16string_view(_typed).substr(0, count));
    if (!shown)
        return;
    if (auto* label = dynamic_cast<engine::Label*>(getTarget()))
        label->setString(*shown);
    else if (auto* text = dynamic_cast<engine::Text*>(getTarget()))
        text->setString(*shown);
}
