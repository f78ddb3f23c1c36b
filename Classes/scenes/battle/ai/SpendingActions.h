#pragma once

#include "base/Vec2.h"
#include "scenes/battle/ai/AiAction.h"

// Actions that spend energy, a charge or a cooldown.

/// Recruits "unit", or else the one of the trigger's last "can".
class AiActionRecruiteUnit final : public AiInformedAction {
public:
    void set(const std::string& key, const std::string& value) override;

private:
    void visit(const AiConditionCan& condition) override;
    void act() override;

    std::string _unitName;
};

/// Builds on the last free slot.
class AiActionBuildTurret final : public AiAction {
public:
    void set(const std::string& key, const std::string& value) override;
    void execute(BattleController& battle, const AiConditions& conditions) override;

private:
    std::string _turretName;
};

/// Drops an ability where "under_attack" has found a fight. "ability=any" takes the name from a "has ability" that
/// stands before it, once and for all.
class AiActionUseAbility final : public AiInformedAction {
public:
    void set(const std::string& key, const std::string& value) override;

private:
    void visit(const AiConditionAbility& condition) override;
    void visit(const AiConditionUnderAttack& condition) override;

    static engine::Vec2 damage_by_area(engine::Vec2 attacker, engine::Vec2 target);
    static engine::Vec2 defense_point(engine::Vec2 attacker, engine::Vec2 target);
    void createAbility(engine::Vec2 point);

    std::string _name;
};

/// Lands the hero beside the camp.
class AiActionRessurectHero final : public AiAction {
public:
    void execute(BattleController& battle, const AiConditions& conditions) override;
};

class AiActionHeroUseSkill final : public AiInformedAction {
    void visit(const AiConditionHeroCanActivateSkill& condition) override;
};
