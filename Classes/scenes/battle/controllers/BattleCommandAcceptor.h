#pragma once

#include "model/battle/IVisitorGameplayCommand.h"

class BattleController;

/// Applies a received or replayed message through the same command that the sender ran.
class BattleCommandAcceptor : public zr::IVisitorGameplayCommand {
public:
    /// Messages come from other players, so one that makes no sense is refused like one that comes too late: were it
    /// to throw, the battle would end as a win.
    static void apply(BattleController& controller, zr::GameplayCommand& command);

    explicit BattleCommandAcceptor(BattleController* controller) : _controller(controller) {}

    void visit(zr::GameplayCommand*) override {}
    void visit(zr::CommandSync* command) override;
    void visit(zr::CommandMoveSquads* command) override;
    void visit(zr::CommandMoveSquadsToTarget* command) override;
    void visit(zr::CommandMoveUnit* command) override;
    void visit(zr::CommandBuildUnit* command) override;
    void visit(zr::CommandRecruiteUnit* command) override;
    void visit(zr::CommandRecruiteUnitStart* command) override;
    void visit(zr::CommandCreateAbility* command) override;
    void visit(zr::CommandCreateUnit* command) override;
    void visit(zr::CommandRessurectHero* command) override;
    void visit(zr::CommandHeroUseSkill* command) override;
    void visit(zr::CommandSellUnit* command) override;
    void visit(zr::CommandCaptureAction* command) override;
    void visit(zr::CommandRessurectUnit* command) override;
    void visit(zr::CommandCreateSpamers* command) override;
    void visit(zr::CommandRemoveUnit* command) override;
    void visit(zr::CommandBattleFinished* command) override;
    void visit(zr::CommandGotVeteran* command) override;
    void visit(zr::CommandTakeHero* command) override;
    void visit(zr::CommandGenerateEnergy* command) override;
    void visit(zr::CommandActivateShield* command) override;
    void visit(zr::CommandActivateShieldToUnits* command) override;
    void visit(zr::CommandSafeJump* command) override;

private:
    BattleController* _controller;
};
