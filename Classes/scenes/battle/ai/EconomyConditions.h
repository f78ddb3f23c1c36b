#pragma once

#include "scenes/battle/ai/AiCondition.h"

// Conditions on what the AI has to spend, and on what it could buy or use.

class AiConditionHasEnergy final : public AiConditionKind<AiConditionHasEnergy> {
public:
    void set(const std::string& key, const std::string& value) override;
    bool isMet(BattleController& battle) override;

private:
    int _count = 0;
};

class AiConditionHasFreeLeadership final : public AiConditionKind<AiConditionHasFreeLeadership> {
public:
    void set(const std::string& key, const std::string& value) override;
    bool isMet(BattleController& battle) override;

private:
    int _count = 0;
};

/// "turret_slot=active" wants a free slot; any other value, one that carries something.
class AiConditionHasTurretSlot final : public AiConditionKind<AiConditionHasTurretSlot> {
public:
    void set(const std::string& key, const std::string& value) override;
    bool isMet(BattleController& battle) override;

private:
    bool _wantsFree = false;
};

/// "can recruite=NAME" or "can build=NAME". The line's last pair is the one that counts.
class AiConditionCan final : public AiConditionKind<AiConditionCan> {
public:
    void set(const std::string& key, const std::string& value) override;
    bool isMet(BattleController& battle) override;

    const std::string& getAction() const { return _action; }
    const std::string& getValue() const { return _unitName; }

private:
    bool canBuy(const BattleController& battle) const;
    bool canRecruite(const BattleController& battle) const;
    bool canBuild(const BattleController& battle) const { return canBuy(battle); }

    std::string _action;
    std::string _unitName;
};

/// The ability is in a slot, has a charge and has cooled down.
class AiConditionAbility final : public AiConditionKind<AiConditionAbility> {
public:
    void set(const std::string& key, const std::string& value) override;
    bool isMet(BattleController& battle) override;

    const std::string& getAbilityName() const { return _name; }

private:
    std::string _name;
};
