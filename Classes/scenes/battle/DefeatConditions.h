#pragma once

#include "model/battle/Side.h"

class BattleController;

/// A rule that says whether a side has lost. The side `both` loses a draw.
class IDefeatCondition {
public:
    virtual ~IDefeatCondition() = default;

    virtual bool isMet(Side side, BattleController* controller) = 0;
    virtual std::string getFinishType() const = 0;
};

class DefeatConditionByCamp : public IDefeatCondition {
public:
    bool isMet(Side side, BattleController* controller) override;
    std::string getFinishType() const override { return "by_camp_destroyed"; }
};

/// When the time is up, the weakest camp loses. While that is a neutral one, the battle goes on.
class DefeatConditionByTimer : public IDefeatCondition {
public:
    bool isMet(Side side, BattleController* controller) override;
    std::string getFinishType() const override { return "by_timer"; }
};

namespace td {

/// For a level with a count of lives. None has one, so the rule never holds.
class DefeatConditionByLevelHealth : public IDefeatCondition {
public:
    bool isMet(Side, BattleController*) override { return false; }
    std::string getFinishType() const override { return "by_hearts"; }
};

} // namespace td
