#pragma once

#include "model/resources/DataPrice.h"
#include "model/resources/RewardMultiplier.h"

namespace zr {

class ModelUser;

/// A player's purse and reward multipliers. Spending is not checked here: each request asks `has_resource` first.
class SystemResources : public Object {
public:
    std::map<Resource, int> resources;
    /// Expired ones stay, and no longer count.
    std::vector<RewardMultiplier> reward_multipliers;

    void initialize(ModelUser* user);

    /// Both throw std::out_of_range for a currency without an entry; a new player has none for plain gear.
    bool has_resource(Resource resource, int count) const;
    bool has_resources(const DataPrice& price) const;

    /// A count of 0 changes and answers nothing.
    void add_resource(ModelUser* user, Resource resource, int count);
    void sub_resource(ModelUser* user, Resource resource, int count);
    void add_resources(ModelUser* user, const DataPrice& price);
    void sub_resources(ModelUser* user, const DataPrice& price);
    void push_change(ModelUser* user, Resource resource);

    void add_multiplier(ModelUser* user, Resource resource, float multiplier, int duration, int time);
    /// The largest one in force, and at least 1.
    float get_rewarded_resources_multiplier(Resource resource, int time) const;
    int get_rewarded_resources_with_multipliers(Resource resource, int amount, int time) const;

    ZR_CLASS(SystemResources, Object, resources, reward_multipliers);
};

} // namespace zr
