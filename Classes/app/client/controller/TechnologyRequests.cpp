/*
 * Starts technology research, finishes it at once for gems, or speeds up research already under
 * way. Gear pays for the next level and gems pay for time, so instant research needs both and a
 * boost only gems. The methods run their tests first, send the request, then report the spending.
 * Prices and levels are read before the send, since the research they describe may change with it.
 */
#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "app/client/UserSystems.h"
#include "app/client/controller/Spending.h"
#include "app/client/transport/MakeRequest.h"
#include "app/client/transport/RequestManager.h"
#include "model/technologies/TechnologyMessages.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/GameAnalyticsWrapper.h"

// A shortage is tested before `can_execute()`, which would refuse it without a word.

namespace {

using ItemType = GameAnalyticsWrapper::ItemType;

/// Says so when the player has not.
bool hasGearFor(const zr::DataTechnology* technology) {
    // The cost may span several resources, and they must be there together; one that is short
    // fails the test.
    if (USER()->system_resources->has_resources(research().get_cost_next_level(technology)))
        return true;
    BaseController::shared().showMessage("dialog_has_not_gear");
    return false;
}

} // namespace

void BaseController::requestResearchTechnology(const zr::DataTechnology* technology) {
    // The level before the research; the reports below are built on it.
    const int level = research().technologies.at(technology->name)->level;
    if (_requests->hasRequest<zr::RequestTechnologyResearch>() || !hasGearFor(technology))
        return;
    // One technology is researched at a time, and the player is told so. It comes after the gear
    // test, so a player lacking both hears only of the gear.
    if (research().has_any_researching_techonology()) {
        showMessage("dialog_other_technology_learning");
        return;
    }
    const auto request = make_request_about<zr::RequestTechnologyResearch>(technology);
    if (!request->can_execute())
        return;
    const zr::DataPrice price = research().get_cost_next_level(technology);
    _requests->send(request, Spinner::yes);
    // Reports one entry for each resource in the price. For a technology "armor" at level 2 the
    // source is "armor2", and the progress below is reported as 3.
    for (const auto& [currency, amount] : price.resources)
        reportSpending(currency, amount, technology->name + toStr(level), ItemType::technology, technology->name);
    Analytics::technology_progress(technology->name, level + 1);
}

void BaseController::requestInstantResearchTechnology(const zr::DataTechnology* technology) {
    // Nothing has been waited for yet, so the gems cover the full research time.
    const int cost = zr::ModelUser::get_cost_of_boost(research().get_research_duration(technology));
    const auto request = make_request_about<zr::RequestTechnologyResearchInstant>(technology);
    // Gear is tested before gems, so a player short of both gets the gear message and the shop
    // stays closed.
    if (_requests->hasRequest<zr::RequestTechnologyResearchInstant>() || !hasGearFor(technology) ||
        !canAfford(zr::Resource::gems, cost, "technology_window", kShopGems) || !request->can_execute())
        return;
    _requests->send(request, Spinner::yes);
    reportSpending(zr::Resource::gems, cost, "technology_instant", ItemType::technology, technology->name);
}

void BaseController::requestBoostTechnology(const zr::DataTechnology* technology) {
    // Comes before the price, which rests on the time left and means something only for research
    // that is running.
    if (_requests->hasRequest<zr::RequestTechnologyBoost>() || !research().is_researching(technology))
        return;
    const int cost = zr::ModelUser::get_cost_of_boost(research().get_research_time_left(technology, CURRENT_TIME()));
    const auto request = make_request_about<zr::RequestTechnologyBoost>(technology);
    // Gear is not tested again, for a boost costs gems alone.
    if (!canAfford(zr::Resource::gems, cost, "technology_window", kShopGems) || !request->can_execute())
        return;
    _requests->send(request, Spinner::yes);
    reportSpending(zr::Resource::gems, cost, "technology_boost", ItemType::speedup, technology->name);
}
