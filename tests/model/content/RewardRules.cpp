/*
 * Walks the rewards of each chest, reward ladder and shop product in the shared data and reports
 * those that could not be granted or shown properly. checkRewards makes a Subject from the problem
 * list, the map's name and the record's key, so every report names its record. A fresh RewardWalk
 * then dispatches on each reward's class through accept and visit and follows whatever that reward
 * would grant in turn. Beside the walk stand rules about display: a chest's pictures, what the
 * result window can hold and what a shop look expects as its first reward.
 */
#include "ContentCheck.h"

#include "model/DataStorage.h"
#include "model/rewards/RewardKinds.h"

#include <algorithm>
#include <set>

namespace content {

namespace {

using namespace zr;

const DataStorage& data() {
    return DataStorage::shared();
}

// Gives null both for an empty handle and for an object of another class, so callers can use the
// result directly as a test.
template <class Kind, class Family>
const Kind* as(const IntrusivePtr<Family>& object) {
    return dynamic_cast<const Kind*>(object.get());
}

/// Checks a list of rewards and everything that granting it would grant in turn.
class RewardWalk final : public IVisitorDataReward {
public:
    explicit RewardWalk(const Subject& subject) : _subject(subject) {}

    void walk(const Rewards& rewards) {
        // The insertion fails when this same list is already being walked further up, for example
        // when the chest "free" instantly opens "free" again. Returning here is what ends the
        // recursion.
        if (!_subject.require(_open.insert(&rewards).second, "a reward leads back to itself"))
            return;
        for (const auto& reward : rewards)
            reward->accept(this);
        // Taken out again so that two neighbouring rewards may lead to the same list. Only a list
        // that is reached from inside itself counts as a loop.
        _open.erase(&rewards);
    }

    void visit(DataRewardScore* reward) override {
        checkRange(reward->range);
        _subject.require(reward->resource != Resource::gear, "no player has plain gear");
    }
    void visit(DataRewardAbility* reward) override {
        checkRange(reward->range);
        for (const DataAbility* ability : candidates(reward->abilities, data().abilities))
            _subject.require(!ability->empty, "gives the placeholder ability");
    }
    void visit(DataRewardUnitCards* reward) override {
        checkRange(reward->range);
        checkHeroes(candidates(reward->units, data().units));
    }
    void visit(DataRewardChest* reward) override {
        for (const DataChest* chest : candidates(reward->chests, data().chests)) {
            // A chest that is not opened at once grants nothing more at this moment. Its contents
            // are still walked by checkChest, under the chest's own key.
            if (reward->instant_open)
                walk(chest->rewards);
        }
    }
    void visit(DataRewardByRating* reward) override {
        for (const DataRewardLadderPair& step : reward->ladder->ladder)
            walk(step.rewards);
    }
    void visit(DataRewardDoubleScore* reward) override {
        _subject.require(reward->multiplier > 1 && reward->duration > 0, "a multiplier has no effect");
    }
    void visit(DataRewardUnitsWithLevel* reward) override { checkHeroes(reward->units); }
    void visit(DataRewardNoAds*) override {}
    void visit(DataReward*) override {}
    void visit(RewardAcceptor*) override {}

private:
    // A fixed amount must leave both bounds at 0: a count of 3 with min 0 and max 0 passes, but a
    // count of 3 with min 5 and max 5 is reported, being neither random nor plainly fixed.
    void checkRange(const RewardRandomRange& range) const {
        _subject.require(range.is_random() || (range.count > 0 && range.min == 0 && range.max == 0),
                         "a range needs either min < max or a count");
    }

    void checkHeroes(const std::vector<const DataUnit*>& units) const {
        for (const DataUnit* unit : units)
            _subject.require(unit->kind == UnitKind::hero, "only heroes have cards");
    }

    // Turns a table of weights into the records it names. Unknown names are reported and left out,
    // so callers get no null pointers. Rows of weight 0 are looked up too, and an empty table is
    // reported because any_of finds nothing in it.
    template <class Record>
    std::vector<const Record*> candidates(const Weights& weights, const std::map<std::string, Record>& records) const {
        _subject.require(std::ranges::any_of(weights, [](const auto& row) { return row.second > 0; }),
                         "a reward has no weight above 0");
        std::vector<const Record*> known;
        for (const auto& [name, weight] : weights) {
            if (_subject.require(records.contains(name), "gives the unknown record " + name))
                known.push_back(&records.at(name));
        }
        return known;
    }

    const Subject& _subject;
    // The lists on the path from the start to the current reward, compared by address.
    std::set<const Rewards*> _open;
};

void checkChest(const Subject& subject, const DataChest& chest) {
    RewardWalk(subject).walk(chest.rewards);
    if (chest.name == "empty") {
        // The chest named "empty" is walked like the others but is excused from the rules on
        // rewards and pictures below.
        subject.require(chest.open_diration == 0, "the placeholder takes no time");
        return;
    }
    const DataChestVisual& look = chest.visual;
    // The walk says nothing about a list without rewards, so that case needs its own rule.
    subject.require(!chest.rewards.empty(), "has no reward");
    subject.require(!look.icon_small.empty() && !look.icon_big.empty() && !look.icon_shop.empty() &&
                        !look.icon_victory.empty() && !look.open_animation.empty(),
                    "needs four icons and an animation");
}

/// The result window has a place for gold and one for a chest.
bool fitsResultWindow(const Rewards& rewards) {
    const auto gold = std::ranges::count_if(rewards, [](const auto& reward) {
        return as<DataRewardScore>(reward) && as<DataRewardScore>(reward)->resource == Resource::gold;
    });
    const auto chests = std::ranges::count_if(rewards, [](const auto& reward) {
        return as<DataRewardChest>(reward) && !as<DataRewardChest>(reward)->instant_open;
    });
    // Comparing the sum with the length rejects everything else: gold and a chest give 1 + 1 == 2,
    // while gold and gems give 1 + 0 != 2. An empty list passes.
    return gold <= 1 && chests <= 1 && gold + chests == std::ssize(rewards);
}

void checkLadder(const Subject& subject, const DataRewardLadder& ladder) {
    // Searches for neighbours where the first rating is not below the second. Ratings of 0, 100,
    // 100 fail at the last pair, so equal steps are refused as well as falling ones.
    subject.require(!ladder.ladder.empty() &&
                        std::ranges::adjacent_find(ladder.ladder, std::greater_equal(),
                                                   &DataRewardLadderPair::rating) == ladder.ladder.end(),
                    "needs steps of rising ratings");
    for (const DataRewardLadderPair& step : ladder.ladder) {
        RewardWalk(subject).walk(step.rewards);
        if (ladder.name == "on_victory" || ladder.name == "on_defeat")
            subject.require(fitsResultWindow(step.rewards), "a battle gives only gold and one chest for a slot");
    }
}

bool startsWithChest(const Rewards& rewards) {
    return !rewards.empty() && as<DataRewardChest>(rewards[0]);
}

// Needs at least one reward, since it reads the first without asking. checkProduct tests for that
// on the left of its &&.
bool firstRewardFitsLook(const DataShopProduct& product) {
    const IntrusivePtr<DataReward>& first = product.rewards[0];
    if (as<DataShopProductVisualResources>(product.visual))
        return as<DataRewardScore>(first) && !first->is_random();
    if (as<DataShopProductVisualChest>(product.visual) || as<DataShopProductVisualChestForAds>(product.visual)) {
        // A reward by rating hides its chests one level down, so each step of the ladder has to
        // begin with one. A ladder without steps passes here, and checkLadder reports it.
        if (const auto* byRating = as<DataRewardByRating>(first))
            return std::ranges::all_of(byRating->ladder->ladder, startsWithChest, &DataRewardLadderPair::rewards);
        return startsWithChest(product.rewards);
    }
    // Any other look, or none at all, counts as unfit.
    return as<DataShopProductVisualOfferPack>(product.visual);
}

void checkProduct(const Subject& subject, const DataShopProduct& product) {
    RewardWalk(subject).walk(product.rewards);
    subject.require(product.rewarded_video || product.cost_in_gems > 0, "has no price");
    subject.require(!product.rewards.empty() && firstRewardFitsLook(product),
                    "the shop cannot show this look with this first reward");
}

} // namespace

void checkRewards(Problems& problems) {
    // The braces build a temporary Subject that lives until the call returns, which is long enough
    // for the reference that RewardWalk keeps.
    for (const auto& [key, chest] : data().chests)
        checkChest({problems, "chests", key}, chest);
    for (const auto& [key, ladder] : data().reward_ladders)
        checkLadder({problems, "reward_ladders", key}, ladder);
    for (const auto& [key, product] : data().shop_products)
        checkProduct({problems, "shop_products", key}, product);
}

} // namespace content
