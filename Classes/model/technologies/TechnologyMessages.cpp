/*
 * Ties the technology requests to the player's research system. Each `can_execute` reads the user
 * and asks the matching check, and each `execute` hands `run_rule` that answer together with the
 * change to make. Payment and levels stay in SystemTechnologies, which relies on the check having
 * been made.
 */
#include "model/technologies/TechnologyMessages.h"

#include "model/framework/Definition.h"

namespace zr {

bool RequestTechnologyResearch::can_execute() const {
    const ModelUser* user = read_user();
    // The request's own time is passed on, and `run_research` later stores the same value as the
    // start.
    return user->system_technologies->can_research(user, data, request_time);
}

IntrusivePtr<CommandBase> RequestTechnologyResearch::execute() {
    return run_rule(can_execute(), "",
                    [this](ModelUser* user) { user->system_technologies->run_research(user, data, request_time); });
}

bool RequestTechnologyBoost::can_execute() const {
    const ModelUser* user = read_user();
    return user->system_technologies->can_boost(user, data, request_time);
}

IntrusivePtr<CommandBase> RequestTechnologyBoost::execute() {
    return run_rule(can_execute(), "",
                    [this](ModelUser* user) { user->system_technologies->boost(user, data, request_time); });
}

bool RequestTechnologyResearchInstant::can_execute() const {
    const ModelUser* user = read_user();
    // No time is needed, as the whole duration is paid for and not a remainder.
    return user->system_technologies->can_instant_research(user, data);
}

IntrusivePtr<CommandBase> RequestTechnologyResearchInstant::execute() {
    // Passes the request itself, from which `instant_research` takes the technology.
    return run_rule(can_execute(), "",
                    [this](ModelUser* user) { user->system_technologies->instant_research(user, this); });
}

ZR_DEFINE_CLASSES(register_technology_rules, ModelTechnology, SystemTechnologies, RequestTechnologyBase,
                  RequestTechnologyResearch, RequestTechnologyBoost, RequestTechnologyResearchInstant,
                  ResponseChangedTechnology);

} // namespace zr
