/*
 * Lets code act on a reward by its concrete kind without casts: the reward's `accept` calls the
 * `visit` overload for its own type. The kinds are only declared ahead, because RewardKinds.h
 * includes this header. The overloads are pure, so a new one must be implemented by each visitor
 * that is to be instantiated.
 */
#pragma once

#include <string>

namespace zr {

class DataReward;
class DataRewardAbility;
class DataRewardByRating;
class DataRewardChest;
class DataRewardDoubleScore;
class DataRewardNoAds;
class DataRewardScore;
class DataRewardUnitCards;
class DataRewardUnitsWithLevel;
class RewardAcceptor;

/// Acts on each kind of reward: grants it, shows it or reports it.
class IVisitorDataReward {
public:
    static constexpr const char* TYPE = "IVisitorDataReward";

    virtual ~IVisitorDataReward() = default;

    virtual void visit(DataReward* reward) = 0;
    virtual void visit(DataRewardScore* reward) = 0;
    virtual void visit(DataRewardNoAds* reward) = 0;
    virtual void visit(DataRewardDoubleScore* reward) = 0;
    virtual void visit(DataRewardAbility* reward) = 0;
    virtual void visit(DataRewardChest* reward) = 0;
    virtual void visit(DataRewardByRating* reward) = 0;
    virtual void visit(DataRewardUnitCards* reward) = 0;
    virtual void visit(DataRewardUnitsWithLevel* reward) = 0;
    virtual void visit(RewardAcceptor* reward) = 0;

    virtual std::string get_type() const { return TYPE; }
};

} // namespace zr
