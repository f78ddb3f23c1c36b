#pragma once

#include "model/battle/IVisitorGameplayAction.h"

class BattleController;
class ComponentCaptured;

/// Carries out the actions of a capture point that was taken or lost.
///
/// Leadership and units are given on both occasions; the points that give them delete themselves when they are taken.
class GameplayActionHelper : public zr::IVisitorGameplayAction {
public:
    GameplayActionHelper(BattleController* controller, ComponentCaptured* initiator)
        : _controller(controller), _initiator(initiator) {}

    void visit(zr::GameplayAction*) override {}
    void visit(zr::GameplayActionAddLeadership* action) override;
    void visit(zr::GameplayActionCreateUnit* action) override;
    void visit(zr::GameplayActionDeleteUnit* action) override;
    void visit(zr::GameplayActionHideFog* action) override;
    void visit(zr::GameplayActionChangeSkin* action) override;
    void visit(zr::GameplayActionEnergyIncrease* action) override;

private:
    BattleController* _controller;
    ComponentCaptured* _initiator;
};
