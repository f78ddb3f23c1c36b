#pragma once

#include "base/Vec2.h"
#include "model/battle/Command.h"
#include "model/battle/Side.h"

#include <set>

/// Turns each action that the battle controller has applied into a message for `send`, with the sides named as the
/// other client sees them. `own` is set when the player acted.
class BattleControllerEvents {
public:
    using SquadIds = std::set<int>;

    virtual ~BattleControllerEvents() = default;

    /// A battle that is neither online nor recorded reports to nobody.
    virtual void send(bool /*own*/, const IntrusivePtr<zr::GameplayCommand>& /*command*/) {}

    Side getOpposition(Side side) const { return oppositionOf(side); }

    void onMoveSquads(bool own, const SquadIds& squadIds, engine::Vec2 to);
    void onMoveSquadsToTarget(bool own, const SquadIds& squadIds, int targetId);
    void onMoveUnit(int unitId, engine::Vec2 to);
    void onBuildUnit(bool own, Side side, const std::string& name, engine::Vec2 point, int unitId);
    void onCreateAbility(bool own, Side side, const std::string& name, engine::Vec2 point);
    void onRecruiteUnit(int barracksId, Side side, const std::string& name, int squadId);
    void onRecruiteUnitStart(bool own, int barracksId, Side side, const std::string& name, float start, float duration,
                             engine::Vec2 point, int squadId, const std::vector<int>& unitIds);
    void onActions(Side side, bool captured, int unitId);
    void onCreateUnit(Side side, const std::string& name, engine::Vec2 point);
    void onRessurectHero(bool own, Side side, engine::Vec2 point);
    void onHeroUseSkill(bool own, Side side, int index);
    void onSellUnit(bool own, int unitId);
    void onRessurectUnit(bool own, int squadId);
    void onCreateSpamers();
    void onRemoveUnit(int unitId);
    void onBattleFinished(Side defeated, const std::string& finishType);
    void onGotVeteran(int squadId);
    void onTakeHero(bool own, float health);
    void onGenerateEnergy(Side side, int amount, int unitId);
    void onActivateShield(int unitId, float shield);
    void onActivateShieldToUnits(const std::vector<int>& unitIds, float shield);
    void onSafeJump(int unitId, engine::Vec2 to);

private:
    std::string forReceiver(Side side) const { return toStr(getOpposition(side)); }
};
