#pragma once

#include "model/resources/Resource.h"
#include "model/rewards/DataReward.h"
#include "model/rewards/IVisitorDataReward.h"
#include "model/rewards/RewardRandomRange.h"

namespace zr {

class DataAbility;
class DataChest;
class DataRewardLadder;
class DataUnit;

// The `get_non_random_` getters describe a reward whose draws are made, or that needs none. Those that give a record
// give the first candidate, or null without one.

/// The names of the records among which one is drawn, with their weights.
using Weights = std::map<std::string, int>;

/// An amount of a currency.
class DataRewardScore : public DataReward {
public:
    Resource resource;
    RewardRandomRange range;

    int get_non_random_count() const { return range.count; }
    bool is_random() const override { return range.is_random() || percent < kCertain; }
    void accept(IVisitorDataReward* visitor) override { visitor->visit(this); }

    ZR_CLASS(DataRewardScore, DataReward, resource, range);
};

class DataRewardNoAds : public DataReward {
public:
    bool is_random() const override { return false; }
    void accept(IVisitorDataReward* visitor) override { visitor->visit(this); }

    ZR_CLASS(DataRewardNoAds, DataReward);
};

/// Multiplies the rewards in a currency for `duration` seconds.
class DataRewardDoubleScore : public DataReward {
public:
    Resource resource;
    float multiplier = 0;
    int duration = 0;

    bool is_random() const override { return false; }
    void accept(IVisitorDataReward* visitor) override { visitor->visit(this); }

    ZR_CLASS(DataRewardDoubleScore, DataReward, resource, multiplier, duration);
};

/// Charges of one ability.
class DataRewardAbility : public DataReward {
public:
    Weights abilities;
    RewardRandomRange range;

    const DataAbility* get_non_random_ability() const;
    int get_non_random_count() const { return range.count; }
    bool is_random() const override { return range.is_random() || abilities.size() > 1 || percent < kCertain; }
    void accept(IVisitorDataReward* visitor) override { visitor->visit(this); }

    ZR_CLASS(DataRewardAbility, DataReward, abilities, range);
};

class DataRewardChest : public DataReward {
public:
    Weights chests;
    /// Gives the chest's rewards at once, in place of the chest.
    bool instant_open = false;

    const DataChest* get_non_random_chest() const;
    bool is_random() const override { return chests.size() > 1; }
    void accept(IVisitorDataReward* visitor) override { visitor->visit(this); }

    ZR_CLASS(DataRewardChest, DataReward, chests, instant_open);
};

/// Whatever the ladder holds for the player's rating.
class DataRewardByRating : public DataReward {
public:
    const DataRewardLadder* ladder = nullptr;

    bool is_random() const override { return false; }
    void accept(IVisitorDataReward* visitor) override { visitor->visit(this); }

    ZR_CLASS(DataRewardByRating, DataReward, ladder);
};

/// Cards of one unit.
class DataRewardUnitCards : public DataReward {
public:
    Weights units;
    RewardRandomRange range;

    const DataUnit* get_non_random_unit() const;
    int get_non_random_count() const { return range.count; }
    bool is_random() const override { return range.is_random() || units.size() > 1 || percent < kCertain; }
    void accept(IVisitorDataReward* visitor) override { visitor->visit(this); }

    ZR_CLASS(DataRewardUnitCards, DataReward, units, range);
};

/// Raises each of the units that is below the level to it.
class DataRewardUnitsWithLevel : public DataReward {
public:
    int level = 0;
    std::vector<const DataUnit*> units;

    bool is_random() const override { return false; }
    void accept(IVisitorDataReward* visitor) override { visitor->visit(this); }

    ZR_CLASS(DataRewardUnitsWithLevel, DataReward, level, units);
};

} // namespace zr
