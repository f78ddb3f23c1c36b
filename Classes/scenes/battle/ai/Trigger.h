#pragma once

#include "scenes/battle/ai/AiAction.h"

/// One rule of a script: with some chance, when all its conditions hold, its actions run.
class Trigger final : public engine::RefCounted {
public:
    int getIndex() const { return _index; }
    void setIndex(int index) { _index = index; }
    const std::string& getName() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    /// Its lines, for a person to read.
    const std::string& getDescription() const { return _description; }
    void setDescription(std::string description) { _description = std::move(description); }
    /// In percent.
    void setProbability(int probability) { _probability = probability; }

    void addCondition(IntrusivePtr<AiCondition> condition) { _conditions.push_back(std::move(condition)); }
    void addAiAction(IntrusivePtr<AiAction> action) { _actions.push_back(std::move(action)); }

    /// Draws the chance first, and tests the conditions only if it is lucky.
    bool isMetConditions(BattleController& battle) const;
    void activate(BattleController& battle);

private:
    int _index = -1;
    std::string _name;
    std::string _description;
    int _probability = 100;
    AiConditions _conditions;
    std::vector<IntrusivePtr<AiAction>> _actions;
};

using Triggers = std::vector<IntrusivePtr<Trigger>>;
