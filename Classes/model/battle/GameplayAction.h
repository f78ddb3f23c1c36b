#pragma once

#include "model/battle/IVisitorGameplayAction.h"
#include "model/framework/Object.h"

namespace zr {

class DataUnit;

/// Something that a capture point does when it changes hands.
class GameplayAction : public Object {
public:
    // Not written: set before each run. `active` is false when the side has lost the point.
    std::string side = "neutral";
    bool active = true;

    virtual void accept(IVisitorGameplayAction* visitor) { visitor->visit(this); }

    ZR_CLASS(GameplayAction, Object);
};

class GameplayActionAddLeadership : public GameplayAction {
public:
    int leadership_points = 1;

    void accept(IVisitorGameplayAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(GameplayActionAddLeadership, GameplayAction, leadership_points);
};

class GameplayActionCreateUnit : public GameplayAction {
public:
    const DataUnit* data = nullptr;

    void accept(IVisitorGameplayAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(GameplayActionCreateUnit, GameplayAction, data);
};

/// Removes the point itself.
class GameplayActionDeleteUnit : public GameplayAction {
public:
    void accept(IVisitorGameplayAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(GameplayActionDeleteUnit, GameplayAction);
};

class GameplayActionHideFog : public GameplayAction {
public:
    void accept(IVisitorGameplayAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(GameplayActionHideFog, GameplayAction);
};

/// Gives the point its holder's colour.
class GameplayActionChangeSkin : public GameplayAction {
public:
    void accept(IVisitorGameplayAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(GameplayActionChangeSkin, GameplayAction);
};

class GameplayActionEnergyIncrease : public GameplayAction {
public:
    int increase_bonus = 0;
    int limit_bonus = 0;

    void accept(IVisitorGameplayAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(GameplayActionEnergyIncrease, GameplayAction, increase_bonus, limit_bonus);
};

} // namespace zr
