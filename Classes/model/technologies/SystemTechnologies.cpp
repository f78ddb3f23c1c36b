/*
 * Keeps a level and a research start for each technology of a player and raises levels in three
 * ways: a timed research, a boost that pays gems for the time left, and an instant purchase. The
 * `can_` methods only look, and the methods that pay and change levels don't repeat their checks,
 * so a caller has to ask first. A timed research begins in `run_research` and ends in `boost` or
 * `update_timers`. A gained level goes through `complete_level`, which also pushes the changed
 * model to the user. Prices and durations come from the tier's record, indexed by the current
 * level.
 */
#include "model/technologies/SystemTechnologies.h"

#include "model/DataStorage.h"
#include "model/framework/Containers.h"
#include "model/framework/Saturated.h"
#include "model/technologies/TechnologyMessages.h"

#include <algorithm>

namespace zr {

namespace {

// The tier's text is the key, so `tier_2` reads the record named "tier_2". The result is
// dereferenced at once: a tier in use needs its record.
const DataTechonolyTier& tier_of(const DataTechnology* technology) {
    return *DataStorage::shared().get<DataTechonolyTier>(technology->tier.str());
}

/// Sums what the researched levels add to the parameter, over the upgrades that `counts` accepts.
template <class Predicate>
float sum_upgrades(const SystemTechnologies& system, UpgradedTechnologyParameter parameter, Predicate counts) {
    float sum = 0;
    for (const auto& [name, model] : system.technologies) {
        const auto upgrade = model->data->parameters.find(parameter);
        // Only the current level's entry is added, so the lists hold totals and not steps: level 3
        // reads index 2 alone. Level 0 asks for index -1, which lies outside the list.
        if (upgrade != model->data->parameters.end() && counts(upgrade->second))
            sum += entry_or(upgrade->second.levels, std::int64_t{model->level} - 1);
    }
    return sum;
}

/// The price, and on top of it the gems that skip `seconds`.
bool can_pay_with_gems(const ModelUser* user, DataPrice price, int seconds) {
    // `price` is a copy, so the caller's stays as it was. Gems that the price itself asks for and
    // gems for the time are checked as one sum.
    price.resources[Resource::gems] += ModelUser::get_cost_of_boost(seconds);
    return user->system_resources->has_resources(price);
}

} // namespace

void SystemTechnologies::initialize(ModelUser*) {
    for (const auto& [key, record] : DataStorage::shared().technologies) {
        // A fresh model starts at level 0 and replaces one already stored under the key.
        technologies[key] = make_intrusive<ModelTechnology>();
        // Points into the shared storage, which therefore has to outlive the models.
        technologies[key]->data = &record;
    }
}

// Looks up by the record's name, while `initialize` files models under the storage's key, so the
// two must agree. The model can be changed even though the method is const.
ModelTechnology& SystemTechnologies::model_of(const DataTechnology* technology) const {
    return *technologies.at(technology->name);
}

int SystemTechnologies::get_technology_tree_level() const {
    int sum = 0;
    for (const auto& [name, model] : technologies)
        sum += model->level;
    return sum;
}

bool SystemTechnologies::has_any_researching_techonology() const {
    return std::ranges::any_of(technologies, [](const auto& entry) { return entry.second->start_production_time > 0; });
}

bool SystemTechnologies::is_researching(const DataTechnology* technology) const {
    return model_of(technology).start_production_time > 0;
}

int SystemTechnologies::get_research_duration(const DataTechnology* technology) const {
    // The level reached is the index of the next one: at level 0, entry 0 describes the way to
    // level 1. `get_cost_next_level` counts the same way.
    return entry_or(tier_of(technology).research_duration, model_of(technology).level);
}

DataPrice SystemTechnologies::get_cost_next_level(const DataTechnology* technology) const {
    return entry_or(tier_of(technology).levels, model_of(technology).level);
}

// A start of 1000 and a duration of 60 leave 30 at 1030 and 0 at 1060, which already counts as
// done. Without a running research the start is 0 and the result means nothing, so ask
// `is_researching` first.
int SystemTechnologies::get_research_time_left(const DataTechnology* technology, int now) const {
    // An answer from the server may carry any start; below 1 once the research is done.
    return saturated_sum(static_cast<std::int64_t>(model_of(technology).start_production_time) +
                             get_research_duration(technology),
                         -std::int64_t{now});
}

bool SystemTechnologies::can_research_by_conditions(const ModelUser* user, const DataTechnology* technology) const {
    // With a `max_level` of 5, level 4 may still rise and level 5 may not.
    return model_of(technology).level < technology->max_level && all_hold(technology->conditions, user);
}

// A research running on any technology, this one included, refuses a new one.
bool SystemTechnologies::can_research(const ModelUser* user, const DataTechnology* technology, int) const {
    return can_research_by_conditions(user, technology) &&
           user->system_resources->has_resources(get_cost_next_level(technology)) && !has_any_researching_techonology();
}

bool SystemTechnologies::can_instant_research(const ModelUser* user, const DataTechnology* technology) const {
    // Together the first two tests mean that some other technology is being researched; the
    // running one is finished with `boost` instead.
    return !is_researching(technology) && has_any_researching_techonology() &&
           can_research_by_conditions(user, technology) &&
           can_pay_with_gems(user, get_cost_next_level(technology), get_research_duration(technology));
}

bool SystemTechnologies::can_boost(const ModelUser* user, const DataTechnology* technology, int now) const {
    // The price is empty because `run_research` took the level's cost at the start; only the time
    // left is still to be paid.
    return is_researching(technology) && can_pay_with_gems(user, {}, get_research_time_left(technology, now));
}

void SystemTechnologies::run_research(ModelUser* user, const DataTechnology* technology, int now) {
    user->system_resources->sub_resources(user, get_cost_next_level(technology));
    // `now` must be above 0, since a start of 0 reads as no research. The level stays as it is
    // until the research completes.
    model_of(technology).start_production_time = now;
    push_changes(user, &model_of(technology));
}

void SystemTechnologies::boost(ModelUser* user, const DataTechnology* technology, int now) {
    // Has to come before `complete_level`, which clears the start and raises the level that the
    // time left is worked out from.
    const int gems = ModelUser::get_cost_of_boost(get_research_time_left(technology, now));
    user->system_resources->sub_resource(user, Resource::gems, gems);
    complete_level(user, model_of(technology));
}

void SystemTechnologies::instant_research(ModelUser* user, const RequestTechnologyResearchInstant* request) {
    // Duration and price both depend on the current level, so the level rises last. Going from 2
    // to 3 reads index 2 for both; after the increment the price would come from index 3.
    const int gems = ModelUser::get_cost_of_boost(get_research_duration(request->data));
    user->system_resources->sub_resource(user, Resource::gems, gems);
    user->system_resources->sub_resources(user, get_cost_next_level(request->data));
    complete_level(user, model_of(request->data));
}

void SystemTechnologies::update_timers(ModelUser* user, int now) {
    for (const auto& [name, model] : technologies) {
        // Without the first test an idle technology, whose start is 0, would look long finished
        // and gain a level on each update. Completing changes a model but not the map, so the loop
        // stays valid.
        if (is_researching(model->data) && get_research_time_left(model->data, now) < 1)
            complete_level(user, *model);
    }
}

void SystemTechnologies::complete_level(ModelUser* user, ModelTechnology& model) {
    // A start left in place would let the next `update_timers` count the same research again.
    model.start_production_time = 0;
    ++model.level;
    push_changes(user, &model);
}

float SystemTechnologies::get_technology_upgraded_parameter(UpgradedTechnologyParameter parameter) const {
    return sum_upgrades(*this, parameter, [](const DataTechnologyParameter&) { return true; });
}

float SystemTechnologies::get_technology_upgraded_unit_parameter(UpgradedTechnologyParameter parameter,
                                                                 const DataUnit* unit) const {
    return sum_upgrades(*this, parameter, [unit](const DataTechnologyParameter& upgrade) {
        // All filters must accept the unit. An upgrade without filters counts for every unit.
        return std::ranges::all_of(upgrade.filters, [unit](const auto& filter) { return filter->is_suitable(unit); });
    });
}

void SystemTechnologies::push_changes(ModelUser* user, ModelTechnology* model) {
    // The response refers to the player's own model and not to a snapshot of it.
    user->push_new<ResponseChangedTechnology>().model = model;
}

} // namespace zr
