#pragma once

#include "scenes/battle/ai/AiCondition.h"

/// One line under a trigger's "DO:". It gives the AI's orders through the same requests as the player's touches.
class AiAction : public engine::RefCounted {
public:
    /// `conditions` are the trigger's, which have just been met.
    virtual void execute(BattleController& battle, const AiConditions& conditions) = 0;
    /// The base ignores every pair; a kind that has keys fails an assertion on any other.
    virtual void set(const std::string& /*key*/, const std::string& /*value*/) {}

    // Conditions of the action's own, which only code can give it.
    void addCondition(IntrusivePtr<AiCondition> condition) { _conditions.push_back(std::move(condition)); }
    bool isMetConditions(BattleController& battle) const { return areAllMet(_conditions, battle); }

private:
    AiConditions _conditions;
};

/// An action that first visits its trigger's conditions, in order, and then acts.
class AiInformedAction : public AiAction, protected IAiConditionVisitor {
public:
    void execute(BattleController& battle, const AiConditions& conditions) override {
        _battle = &battle;
        for (const auto& condition : conditions)
            condition->accept(*this);
        act();
    }

protected:
    /// A kind that acts on each finding as it visits it has nothing left to do here.
    virtual void act() {}
    BattleController& battle() const { return *_battle; }

private:
    BattleController* _battle = nullptr;
};
