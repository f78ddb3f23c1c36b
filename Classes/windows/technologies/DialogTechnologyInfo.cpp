/*
 * Shows one technology with its state, research time, requirements and price, and starts or speeds
 * up its research. setData has to be called once the layout is loaded, since it finds the window
 * part that the other methods write to. After that, both the clock and a change of the technology
 * lead to onTimeChanged, which works out the whole state afresh. act chooses its request by the
 * same research state that decides what the button shows.
 */
#include "windows/technologies/DialogTechnologyInfo.h"

#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "app/client/UserSystems.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Formatters.h"
#include "engine/widgets/Text.h"
#include "model/DataStorage.h"
#include "model/conditions/ConditionKinds.h"
#include "toolkit/resources/Localization.h"
#include "windows/common/Parts.h"
#include "windows/technologies/LevelDots.h"

namespace {

constexpr engine::Rgb kShortColor{255, 96, 80};

/// The technologies that must come first, a line each.
std::string unmetRequirements(const zr::DataTechnology& technology) {
    std::string lines;
    for (const auto& condition : technology.conditions) {
        const auto needed = dynamic_pointer_cast<zr::ConditionTechnology>(condition);
        // Conditions of other kinds and those already met add no line, so the text is empty when
        // no technology is missing.
        if (!needed || needed->is_able(USER()))
            continue;
        const auto* other = zr::DataStorage::shared().get<zr::DataTechnology>(needed->technology_name);
        // The line break goes before every line but the first, which leaves none at the end.
        lines += (lines.empty() ? "" : "\n") + other->visual.locale_name->value +
                 Localization::shared().locale(", #technology_level# ") + toStr(needed->technology_level);
    }
    return lines;
}

} // namespace

bool DialogTechnologyInfo::init() {
    // Both observers may call before setData. The handlers then leave early, while _window is
    // still null.
    _subscriptions.add(MODEL().observerTechnologyChanged, this, &DialogTechnologyInfo::onChanged);
    _subscriptions.add(MODEL().observerTime, this, &DialogTechnologyInfo::onTimeChanged);
    return DialogLayer::init();
}

NodeExt::Callback DialogTechnologyInfo::get_callback_by_description(const std::string& description) {
    if (description == "action")
        return [this](engine::RefCounted*) { act(); };
    return DialogLayer::get_callback_by_description(description);
}

void DialogTechnologyInfo::setData(const zr::DataTechnology* technology) {
    _technology = technology;
    _window = &partNamed(this, "window");
    partNamed<engine::Text>(_window, "name").setString(technology->visual.locale_name->value);
    setTextAt(_window, "desc", technology->visual.locale_desc->value);
    setImageAt(_window, "item/item_icon", technology->visual.icon);
    // Passing the technology just stored gets through the comparison in onChanged and fills in
    // everything that varies.
    onChanged(technology);
}

void DialogTechnologyInfo::onChanged(const zr::DataTechnology* technology) {
    // The observer reports every technology, and this dialog shows just one.
    if (technology != _technology)
        return;
    onTimeChanged(CURRENT_TIME());
    showLevelDots(*this, partAt(_window, "item"), _technology);
}

void DialogTechnologyInfo::onTimeChanged(int now) {
    if (!_technology)
        return;
    const bool underWay = research().is_researching(_technology);
    const bool available = research().can_research_by_conditions(USER(), _technology);
    const bool levelLeft = research().technologies.at(_technology->name)->level < _technology->max_level;
    const int duration = research().get_research_duration(_technology);
    // While this technology is being researched, this is the remaining time, never below zero;
    // otherwise it is the full duration, which is what an instant research has to skip.
    const int left = underWay ? std::max(0, research().get_research_time_left(_technology, now)) : duration;

    // Exactly one of these four parts is visible. An available technology shows its duration or
    // the running watch; one that is not available shows its requirements while levels remain, and
    // otherwise the maximum level.
    partAt(_window, "duration_container").setVisible(available && !underWay);
    partAt(_window, "watch").setVisible(available && underWay);
    partAt(_window, "unavailabled").setVisible(!available && levelLeft);
    partAt(_window, "max_level").setVisible(!available && !levelLeft);
    setTextAt(_window, "duration_container/duration", formatTimeDuration(duration));
    setTextAt(_window, "watch/produce_timer", formatTimeDurationShort(left));
    setTextAt(_window, "unavailabled/requirements", unmetRequirements(*_technology));
    // Seconds are passed if any research is running, even another one. If this one has 120 seconds
    // left, the button prices those 120. If another is running and this one takes 600, it prices
    // all 600. With none running it offers ordinary research, without gems.
    showButton(available, research().has_any_researching_techonology() ? std::optional(left) : std::nullopt);
    showPrice(levelLeft && !underWay);
    runEvent("time_changed");
}

void DialogTechnologyInfo::showButton(bool available, std::optional<int> secondsToSkip) {
    engine::Node& button = partAt(_window, "button_technology_action");
    button.setVisible(available);
    partAt(&button, "normal/text_learn").setVisible(!secondsToSkip);
    engine::Node& gems = partAt(&button, "normal/cost_container");
    gems.setVisible(secondsToSkip.has_value());
    // Without seconds the cost is worked out for 0, but its container is hidden.
    setTextAt(&gems, "cost", toStr(zr::ModelUser::get_cost_of_boost(secondsToSkip.value_or(0))));
    // After the text is set, because the width of the cost changes with its digits.
    fitToChildren(gems);
}

void DialogTechnologyInfo::showPrice(bool visible) {
    engine::Node& lines = partAt(_window, "cost_container");
    lines.setVisible(visible);
    const zr::DataPrice price = research().get_cost_next_level(_technology);
    for (const auto& [resource, amount] : price.resources) {
        // Each resource in the price needs a part of its own name in the layout, with a "value"
        // text inside.
        auto& value = partAt<engine::Text>(&lines, resource.str() + "/value");
        value.setString(toStr(amount));
        // Both colours are set each time, so a shortage turns back to white on the next tick after
        // the player has enough.
        value.setColor(USER()->system_resources->has_resource(resource, amount) ? engine::kWhite : kShortColor);
    }
}

void DialogTechnologyInfo::act() {
    // Before the request: a shortage opens a message or the shop, and a covered layer does not close.
    const IntrusivePtr<DialogTechnologyInfo> self = this;
    removeFromParent();
    BaseController& controller = BaseController::shared();
    // This technology is tested first, because has_any_researching_techonology is also true when
    // the running research is this one. The three requests speed up the running research, finish
    // this one at once while another runs, or start it normally.
    if (research().is_researching(_technology))
        controller.requestBoostTechnology(_technology);
    else if (research().has_any_researching_techonology())
        controller.requestInstantResearchTechnology(_technology);
    else
        controller.requestResearchTechnology(_technology);
}
