#pragma once

#include "base/Vec2.h"
#include "scenes/battle/ai/AiAction.h"

#include <set>

class Unit;

// Actions that order squads about.

/// An action on the squads that its trigger's conditions have ever counted, or on all while they have counted none.
class AiSquadsAction : public AiInformedAction {
protected:
    void visit(const AiConditionHasUnits& condition) override;
    void visit(const AiConditionHasUnitsOnPoint& condition) override;
    void visit(const AiConditionHasUnitsOn& condition) override;

    void remember(const std::set<int>& squads) { _squads.insert(squads.begin(), squads.end()); }

    /// It only grows: a squad that set out with one wave answers the call of the next one too.
    std::set<int> _squads;
};

/// Sends the squads named "unit" to the first unit named "to_unit", or to "to_point".
class AiActionSendUnitTo final : public AiSquadsAction {
public:
    void set(const std::string& key, const std::string& value) override;

private:
    void visit(const AiConditionUnderAttack& condition) override;
    void act() override { _goalName.empty() ? sendToPoint(_goalPoint) : sendToUnit(); }
    void sendToUnit();
    void sendToPoint(engine::Vec2 point);

    std::string _unitName;
    std::string _goalName;
    engine::Vec2 _goalPoint;
};

/// Sets the squads on one enemy named "target", drawn at random; "turret" is any of the player's buildings.
class AiActionAttackTarget final : public AiSquadsAction {
public:
    void set(const std::string& key, const std::string& value) override;

private:
    void act() override;
    Unit* findTarget() const;

    std::string _targetName;
    engine::Vec2 _point;
    /// 0 is anywhere.
    float _radius = 0;
};

/// Halts the attacked squad, and the AI's others within "in_radius" of it. Its trigger has one plain condition.
class AiActionStopUnit final : public AiInformedAction {
public:
    void set(const std::string& key, const std::string& value) override;
    void execute(BattleController& battle, const AiConditions& conditions) override;

private:
    void visit(const AiConditionUnderAttack& condition) override;

    float _radius = 0;
};

/// Turns the squads near an attacker on it.
class AiActionDefense final : public AiInformedAction {
    void visit(const AiConditionUnderAttack& condition) override;
};

/// Moves the threatened squads out from under a strike.
class AiActionDodge final : public AiInformedAction {
    void visit(const AiConditionWillDamaged& condition) override;
};
