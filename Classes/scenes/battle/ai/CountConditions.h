#pragma once

#include "base/Vec2.h"
#include "scenes/battle/ai/AiCondition.h"

#include <set>

class Unit;

/// What the conditions that count share: "unit" counts squads by their first member, "turret" counts single units.
class AiCountingCondition : public AiCondition {
public:
    void set(const std::string& key, const std::string& value) override;

    /// The squads that the last test counted.
    const std::set<int>& getSquads() const { return _squads; }

protected:
    /// Whether enough are of the wanted name, side and state, and pass the test for their kind.
    bool count(const BattleController& battle, const std::function<bool(const Unit&)>& squadCounts,
               const std::function<bool(const Unit&)>& turretCounts);

private:
    std::string _unitName;
    std::string _turretName;
    std::string _state;
    int _count = 1;
    std::set<int> _squads;
};

/// Anywhere on the field. Here "turret=any" counts every unit of the side.
class AiConditionHasUnits : public AiConditionKind<AiConditionHasUnits, AiCountingCondition> {
public:
    bool isMet(BattleController& battle) override;
};

class AiConditionHasNotUnits final : public AiConditionKind<AiConditionHasNotUnits, AiConditionHasUnits> {
public:
    bool isMet(BattleController& battle) override { return !AiConditionHasUnits::isMet(battle); }
};

/// Within a circle, its edge included. Unless "for_attack=no", only what has a weapon counts.
class AiConditionHasUnitsOnPoint : public AiConditionKind<AiConditionHasUnitsOnPoint, AiCountingCondition> {
public:
    void set(const std::string& key, const std::string& value) override;
    bool isMet(BattleController& battle) override { return checkPosition(battle, _point, _radius); }

protected:
    bool checkPosition(const BattleController& battle, engine::Vec2 point, float radius);

private:
    bool checkUnit(const Unit& unit, engine::Vec2 point, float radius) const;

    engine::Vec2 _point;
    float _radius = 0;
    bool _forAttack = true;
};

class AiConditionHasNotUnitsOnPoint final
    : public AiConditionKind<AiConditionHasNotUnitsOnPoint, AiConditionHasUnitsOnPoint> {
public:
    bool isMet(BattleController& battle) override { return !AiConditionHasUnitsOnPoint::isMet(battle); }
};

/// Round a named place. The only one is "base", the camp of the side that is counted.
class AiConditionHasUnitsOn final : public AiConditionKind<AiConditionHasUnitsOn, AiConditionHasUnitsOnPoint> {
public:
    void set(const std::string& key, const std::string& value) override;
    bool isMet(BattleController& battle) override {
        return checkPosition(battle, getPlacePosition(battle), getPlaceRadius());
    }

    engine::Vec2 getPlacePosition(const BattleController& battle) const;
    float getPlaceRadius() const;

private:
    bool _atBase = false;
};
