/*
 * Keeps a player's currency totals and temporary reward factors. Gains and costs both end in
 * add_resource(), which changes the total and pushes it to the client. Costs are not checked
 * there, so ask has_resource() or has_resources() first.
 */
#include "model/resources/SystemResources.h"

#include "core/runtime/Numbers.h"
#include "model/framework/Saturated.h"
#include "model/player/ModelUser.h"
#include "model/resources/ResourceMessages.h"

#include <algorithm>
#include <cmath>

namespace zr {

void SystemResources::initialize(ModelUser*) {
    constexpr int kFirstGems = 50;
    constexpr int kFirstGold = 100;
    // Written directly, so the starting amounts push no answer.
    resources[Resource::gems] = kFirstGems;
    resources[Resource::gold] = kFirstGold;
    for (const Resource gear : {Resource::gear_1, Resource::gear_2, Resource::gear_3})
        resources[gear] = 0;
}

bool SystemResources::has_resource(Resource resource, int count) const {
    // Unlike [], at() adds no entry and throws for a currency that has none.
    return resources.at(resource) >= count;
}

bool SystemResources::has_resources(const DataPrice& price) const {
    // An empty price is always affordable.
    return std::ranges::all_of(price.resources,
                               [this](const auto& part) { return has_resource(part.first, part.second); });
}

void SystemResources::add_resource(ModelUser* user, Resource resource, int count) {
    if (count == 0)
        return;
    resources[resource] = saturated_sum(resources[resource], count);
    push_change(user, resource);
}

void SystemResources::sub_resource(ModelUser* user, Resource resource, int count) {
    // The total may fall below 0 here.
    add_resource(user, resource, -count);
}

void SystemResources::add_resources(ModelUser* user, const DataPrice& price) {
    for (const auto& [resource, count] : price.resources)
        add_resource(user, resource, count);
}

void SystemResources::sub_resources(ModelUser* user, const DataPrice& price) {
    for (const auto& [resource, count] : price.resources)
        sub_resource(user, resource, count);
}

void SystemResources::push_change(ModelUser* user, Resource resource) {
    auto& answer = user->push_new<ResponseResourcesChanged>();
    answer.resource = resource;
    // Read after the update, so the client gets the new total.
    answer.count = resources[resource];
}

void SystemResources::add_multiplier(ModelUser*, Resource resource, float multiplier, int duration, int time) {
    RewardMultiplier& added = reward_multipliers.emplace_back();
    added.resource = resource;
    added.multiplier = multiplier;
    // With time 1000 and duration 60, the factor still holds at 1060 but not at 1061.
    added.end_time = saturated_sum(time, duration);
}

float SystemResources::get_rewarded_resources_multiplier(Resource resource, int time) const {
    // Starting at 1 means a smaller factor never cuts a reward. Overlapping factors do not
    // multiply: 1.5 and 2 give 2.
    float largest = 1;
    for (const RewardMultiplier& entry : reward_multipliers) {
        if (entry.resource == resource && entry.end_time >= time)
            largest = std::max(largest, entry.multiplier);
    }
    return largest;
}

int SystemResources::get_rewarded_resources_with_multipliers(Resource resource, int amount, int time) const {
    // Rounds down: 7 at 1.5 is 10.5 and gives 10.
    return truncateToInt(std::floor(static_cast<float>(amount) * get_rewarded_resources_multiplier(resource, time)));
}

} // namespace zr
