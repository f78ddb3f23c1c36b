#pragma once

#include "base/IntrusivePtr.h"
#include "base/RefCounted.h"
#include "model/battle/Side.h"

#include <vector>

class AiConditionAbility;
class AiConditionCan;
class AiConditionHasEnergy;
class AiConditionHasFreeLeadership;
class AiConditionHasNotUnits;
class AiConditionHasNotUnitsOnPoint;
class AiConditionHasTurretSlot;
class AiConditionHasUnits;
class AiConditionHasUnitsOn;
class AiConditionHasUnitsOnPoint;
class AiConditionHeroCanActivateSkill;
class AiConditionHeroCanComeRessuct;
class AiConditionUnderAttack;
class AiConditionWillDamaged;
class AiConditionWillDefeat;
class BattleController;

/// How an action reads what its trigger's conditions have just found. A kind is visited as itself, never as its base.
class IAiConditionVisitor {
public:
    virtual void visit(const AiConditionHasEnergy&) {}
    virtual void visit(const AiConditionCan&) {}
    virtual void visit(const AiConditionHasFreeLeadership&) {}
    virtual void visit(const AiConditionHasTurretSlot&) {}
    virtual void visit(const AiConditionHasUnits&) {}
    virtual void visit(const AiConditionHasNotUnits&) {}
    virtual void visit(const AiConditionHasUnitsOnPoint&) {}
    virtual void visit(const AiConditionHasUnitsOn&) {}
    virtual void visit(const AiConditionHasNotUnitsOnPoint&) {}
    virtual void visit(const AiConditionUnderAttack&) {}
    virtual void visit(const AiConditionAbility&) {}
    virtual void visit(const AiConditionHeroCanComeRessuct&) {}
    virtual void visit(const AiConditionHeroCanActivateSkill&) {}
    virtual void visit(const AiConditionWillDefeat&) {}
    virtual void visit(const AiConditionWillDamaged&) {}

protected:
    ~IAiConditionVisitor() = default;
};

/// One line under a trigger's "WHEN:". What it finds while it is tested holds until the battle's next step.
class AiCondition : public engine::RefCounted {
public:
    virtual void accept(IAiConditionVisitor& visitor) const = 0;
    /// The base takes "side"; any other key fails an assertion.
    virtual void set(const std::string& key, const std::string& value);
    virtual bool isMet(BattleController& battle) = 0;

protected:
    Side _side = Side::opponent;
};

using AiConditions = std::vector<IntrusivePtr<AiCondition>>;

/// In order, stopping at the first that is not.
bool areAllMet(const AiConditions& conditions, BattleController& battle);

/// Gives a kind of condition its `accept`.
template <class Kind, class Base = AiCondition>
class AiConditionKind : public Base {
public:
    void accept(IAiConditionVisitor& visitor) const override { visitor.visit(static_cast<const Kind&>(*this)); }
};

/// The lines of a file in ini/ai/condition_groups/, as one condition.
class AiConditionGroup final : public AiCondition {
public:
    void add(IntrusivePtr<AiCondition> condition) { _members.push_back(std::move(condition)); }

    void accept(IAiConditionVisitor& visitor) const override;
    bool isMet(BattleController& battle) override { return areAllMet(_members, battle); }

private:
    AiConditions _members;
};
