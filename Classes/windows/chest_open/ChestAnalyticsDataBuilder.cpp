/*
 * Writes rewards as texts of the form "what:amount", in the order in which they are visited. A
 * kind that draws a record adds nothing when the draw gave none, so there may be fewer texts than
 * rewards. A reward by rating adds no text of its own but passes the visitor on to its steps.
 */
#include "windows/chest_open/ChestAnalyticsDataBuilder.h"

#include "app/client/Model.h"
#include "core/runtime/Conversions.h"
#include "model/DataStorage.h"
#include "model/rewards/RewardKinds.h"

void ChestAnalyticsDataBuilder::visit(zr::DataRewardScore* reward) {
    add(reward->resource.str(), reward->get_non_random_count());
}

void ChestAnalyticsDataBuilder::visit(zr::DataRewardAbility* reward) {
    if (const zr::DataAbility* ability = reward->get_non_random_ability())
        add(ability->name, reward->get_non_random_count());
}

void ChestAnalyticsDataBuilder::visit(zr::DataRewardUnitCards* reward) {
    if (const zr::DataUnit* unit = reward->get_non_random_unit())
        add(unit->name, reward->get_non_random_count());
}

void ChestAnalyticsDataBuilder::visit(zr::DataRewardChest* reward) {
    if (const zr::DataChest* chest = reward->get_non_random_chest())
        add("chest_" + chest->rarity.str(), 1);
}

void ChestAnalyticsDataBuilder::visit(zr::DataRewardDoubleScore* reward) {
    // The number after the colon is the duration here, not a count.
    add("double_" + reward->resource.str(), reward->duration);
}

void ChestAnalyticsDataBuilder::visit(zr::DataRewardByRating* reward) {
    // The user's rating at the time of the visit picks the steps, and each adds its own text.
    for (const auto& step : reward->ladder->get_rewards_by_rating(USER()->get_rating()))
        step->accept(this);
}

void ChestAnalyticsDataBuilder::add(const std::string& what, int amount) {
    _texts.push_back(what + ":" + toStr(amount));
}
