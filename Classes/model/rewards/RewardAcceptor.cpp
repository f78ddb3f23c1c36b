/*
 * Turns reward descriptions into changes to one player's state. `grant` sends each description to
 * the `visit` for its kind, which makes any draws on a copy, updates the player and may record the
 * result in `rewards`. Ladders and instantly opened chests call `grant` again, so their contents
 * land in the same lists. `initialize` has to come first, because it creates `changes`.
 */
#include "model/rewards/RewardAcceptor.h"

#include "core/runtime/Numbers.h"
#include "model/DataStorage.h"
#include "model/framework/Conversions.h"
#include "model/framework/Saturated.h"
#include "model/resources/ResourceMessages.h"
#include "model/rewards/RewardMessages.h"

namespace zr {

namespace {

// The upper bound is exclusive, so draws run from 0 to 99: a percent of 30 wins on 0 to 29, and 0
// never wins. A certain reward uses up no draw.
bool is_won(const DataReward& reward) {
    return reward.percent >= DataReward::kCertain || random_int(0, DataReward::kCertain) < reward.percent;
}

template <class Kind>
IntrusivePtr<Kind> certain_copy(const Kind& reward) {
    auto copy = make_intrusive<Kind>(reward);
    // With its chance settled, the copy must not count as random in `is_random` any more.
    copy->percent = DataReward::kCertain;
    return copy;
}

/// False when the range comes to nothing.
bool settle(RewardRandomRange& range) {
    // Other ranges keep their stored count, so equal bounds alone give nothing.
    if (range.min < range.max)
        range.generate_count();
    return range.count != 0;
}

/// A copy with its chance, its record and its count drawn, in this order; empty when it gives nothing.
template <class Kind>
IntrusivePtr<Kind> draw_among(const Kind& reward, Weights Kind::*candidates) {
    // The chance is read from the original, as the copy already stands at 100.
    if (!is_won(reward))
        return nullptr;
    const IntrusivePtr<Kind> copy = certain_copy(reward);
    (*copy).*candidates = RewardAcceptor::generate_by_weight(reward.*candidates);
    return settle(copy->range) ? copy : nullptr;
}

UpgradedTechnologyParameter weight_bonus_of(ChestRarity rarity) {
    switch (rarity) {
    case ChestRarity::rare:
        return UpgradedTechnologyParameter::chest_rare_weight_increase;
    case ChestRarity::epic:
        return UpgradedTechnologyParameter::chest_epic_weight_increase;
    default:
        return UpgradedTechnologyParameter::chest_normal_weight_increase;
    }
}

} // namespace

// A null `from` is allowed; `get_changes` then names the "empty" chest.
void RewardAcceptor::initialize(ModelUser* receiver, const DataChest* from, int now) {
    user = receiver;
    chest = from;
    time = now;
    changes = make_intrusive<CommandSequence>();
}

void RewardAcceptor::set_earned(std::string from, std::string item) {
    source = std::move(from);
    item_type = std::move(item);
    apply_multipliers = true;
    apply_chest_weight_bonus = true;
    use_chest_sequence = true;
}

// Nested rewards come back through here, so a chain of ladders and instantly opened chests has to
// end somewhere.
void RewardAcceptor::grant(const Rewards& descriptions) {
    for (const auto& reward : descriptions)
        reward->accept(this);
}

// Call it once, after the last grant: each call appends another `ResponseRewards` to the same
// sequence.
IntrusivePtr<CommandSequence> RewardAcceptor::get_changes() {
    auto& answer = changes->append_new<ResponseRewards>();
    answer.chest_data = chest ? chest : DataStorage::shared().get<DataChest>("empty");
    answer.rewards = rewards;
    return changes;
}

Weights RewardAcceptor::generate_by_weight(Weights weights) {
    // A lone entry wins without a draw, even at weight 0.
    if (weights.size() == 1)
        return weights;
    int sum = 0;
    for (const auto& [name, weight] : weights)
        sum = saturated_sum(sum, weight);
    // Entries own consecutive slices in name order: with a 10 and b 30 the draw is 0 to 39, where
    // 0 to 9 picks a and the rest b. Both sums saturate alike, so large weights cannot wrap below
    // zero.
    const int draw = random_int(0, sum);
    int passed = 0;
    for (const auto& [name, weight] : weights) {
        passed = saturated_sum(passed, weight);
        if (draw < passed)
            return {{name, 1}};
    }
    return {};
}

void RewardAcceptor::visit(DataRewardScore* reward) {
    const auto given = certain_copy(*reward);
    if (!is_won(*reward) || !settle(given->range))
        return;
    // A reference into the copy, so the purse, `rewards` and the source message all get the
    // multiplied count.
    int& count = given->range.count;
    if (apply_multipliers)
        count = user->system_resources->get_rewarded_resources_with_multipliers(given->resource, count, time);
    user->system_resources->add_resource(user.get(), given->resource, count);
    rewards.emplace_back(given);
    changes->commands.emplace_back(ResponseResourceSource::make(given->resource, count, source, item_type));
}

// Reported by a message of its own and not listed in `rewards`.
void RewardAcceptor::visit(DataRewardNoAds*) {
    user->no_ads_purchased = true;
    changes->append_new<ResponseChangedNoAds>().value = true;
}

void RewardAcceptor::visit(DataRewardDoubleScore* reward) {
    user->system_resources->add_multiplier(user.get(), reward->resource, reward->multiplier, reward->duration, time);
}

void RewardAcceptor::visit(DataRewardAbility* reward) {
    const auto given = draw_among(*reward, &DataRewardAbility::abilities);
    if (!given)
        return;
    // The draw left at most one candidate, so the first one is the winner.
    if (const DataAbility* ability = given->get_non_random_ability())
        user->system_abilities->add_ability(user.get(), ability, given->range.count);
    rewards.emplace_back(given);
}

void RewardAcceptor::visit(DataRewardUnitCards* reward) {
    const auto given = draw_among(*reward, &DataRewardUnitCards::units);
    if (!given)
        return;
    if (const DataUnit* unit = given->get_non_random_unit())
        user->system_cards->add_cards(user.get(), unit, given->range.count);
    rewards.emplace_back(given);
}

// The reward's `percent` is not consulted for chests.
void RewardAcceptor::visit(DataRewardChest* reward) {
    const auto given = certain_copy(*reward);
    given->chests = choose_chest(reward->chests);
    const DataChest* chosen = given->get_non_random_chest();
    if (!chosen)
        return;
    if (reward->instant_open) {
        // `get_changes` reports this chest, so the last one opened at once is the one named. Its
        // contents are recorded in place of the chest itself.
        chest = chosen;
        grant(chosen->rewards);
    } else {
        user->system_chests->add_chest(user.get(), chosen);
        rewards.emplace_back(given);
    }
}

void RewardAcceptor::visit(DataRewardByRating* reward) {
    grant(reward->ladder->get_rewards_by_rating(user->get_rating()));
}

void RewardAcceptor::visit(DataRewardUnitsWithLevel* reward) {
    for (const DataUnit* unit : reward->units) {
        const ModelUnit* card = user->system_cards->find_card(unit);
        // Units without a card are skipped, and a higher level is never lowered.
        if (card && card->get_level() < reward->level)
            user->system_cards->set_level(user.get(), unit, reward->level);
    }
    // Nothing is drawn here, so the description itself is recorded, even if no card was raised.
    rewards.emplace_back(reward);
}

Weights RewardAcceptor::choose_chest(Weights weights) {
    const std::vector<const DataChest*>& sequence = game_params().chests_sequence;
    // A reference into the player's state, so taking a chest from the sequence moves the player
    // on. With three chests, index 2 gives the last and becomes 3; later choices go by weight.
    int& next = user->system_chests->chest_sequence_index;
    // The sequence overrides the offered weights. The 0 is harmless, because the caller reads only
    // the name.
    if (use_chest_sequence && next < std::ssize(sequence))
        return {{sequence.at(next++)->name, 0}};

    if (apply_chest_weight_bonus) {
        for (auto& [name, weight] : weights) {
            // The bonus is added before the draw and the fraction dropped: a weight of 10 with 2.5
            // becomes 12.
            const ChestRarity rarity = DataStorage::shared().get<DataChest>(name)->rarity;
            weight = truncateToInt(static_cast<float>(weight) +
                                   user->get_technology_upgraded_parameter(weight_bonus_of(rarity)));
        }
    }
    return generate_by_weight(std::move(weights));
}

} // namespace zr
