#pragma once

#include "base/Vec2.h"
#include "scenes/battle/ai/AiCondition.h"

#include <set>

class Unit;

// Conditions on how the fight is going.

/// Somebody else's unit is attacking one of the side's that is in the state "when".
class AiConditionUnderAttack final : public AiConditionKind<AiConditionUnderAttack> {
public:
    void set(const std::string& key, const std::string& value) override;
    bool isMet(BattleController& battle) override;

    /// Of the last pair found; null without one.
    Unit* getTarget() const { return _target; }
    Unit* getAttacker() const { return _attacker; }
    /// Of every target found; 0 stands for those outside squads.
    const std::set<int>& getSquads() const { return _squads; }

private:
    std::string _unitName;
    std::string _state;
    Unit* _target = nullptr;
    Unit* _attacker = nullptr;
    std::set<int> _squads;
};

/// The hero is off the field and may land again.
class AiConditionHeroCanComeRessuct final : public AiConditionKind<AiConditionHeroCanComeRessuct> {
public:
    bool isMet(BattleController& battle) override;
};

/// The skill is ready and an enemy is within the hero's reach. Index 2 is read, but never met: no hero has a third.
class AiConditionHeroCanActivateSkill final : public AiConditionKind<AiConditionHeroCanActivateSkill> {
public:
    void set(const std::string& key, const std::string& value) override;
    bool isMet(BattleController& battle) override;

    int getSkillIndex() const { return _skillIndex; }

private:
    int _skillIndex = 0;
};

/// The AI's camps are the weaker, and the end is near.
class AiConditionWillDefeat final : public AiConditionKind<AiConditionWillDefeat> {
public:
    bool isMet(BattleController& battle) override;
};

/// A strike of the player's is about to come down on some of the AI's squads.
class AiConditionWillDamaged final : public AiConditionKind<AiConditionWillDamaged> {
public:
    bool isMet(BattleController& battle) override;

    const std::set<int>& getDamagedSquads() const { return _squads; }
    engine::Vec2 getAttackCenter() const { return _center; }
    float getAttackRadius() const { return _radius; }

private:
    std::set<int> _squads;
    engine::Vec2 _center;
    float _radius = 0;
};
