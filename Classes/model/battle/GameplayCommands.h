/*
 * Holds the orders and events of a battle as plain data, without logic of their own. Each class
 * names its fields in ZR_CLASS and overrides accept, where the type of `this` picks the visit
 * overload for that kind. A new kind therefore needs its own accept, an overload in
 * IVisitorGameplayCommand and a place in the list in Command.cpp. The base supplies the sequence
 * number and the time.
 */
#pragma once

#include "model/battle/CommandSync.h"

namespace zr {

// Sides are named as the receiver sees them, and ids are the same on both clients. A `weak_` id is the one that the
// sender's new object got; the receiver counts its own and never reads it.

class CommandMoveSquads : public GameplayCommand {
public:
    // One order covers several squads, which all get the same destination.
    std::vector<int> squad_ids;
    float to_x = 0;
    float to_y = 0;

    void accept(IVisitorGameplayCommand* visitor) override { visitor->visit(this); }

    ZR_CLASS(CommandMoveSquads, GameplayCommand, squad_ids, to_x, to_y);
};

// The target goes by id instead of by coordinates, which works because ids agree on both clients.
class CommandMoveSquadsToTarget : public GameplayCommand {
public:
    std::vector<int> squad_ids;
    int target_id = 0;

    void accept(IVisitorGameplayCommand* visitor) override { visitor->visit(this); }

    ZR_CLASS(CommandMoveSquadsToTarget, GameplayCommand, squad_ids, target_id);
};

// Takes a single id where CommandMoveSquads takes a list of squads.
class CommandMoveUnit : public GameplayCommand {
public:
    int id = 0;
    float to_x = 0;
    float to_y = 0;

    void accept(IVisitorGameplayCommand* visitor) override { visitor->visit(this); }

    ZR_CLASS(CommandMoveUnit, GameplayCommand, id, to_x, to_y);
};

class CommandBuildUnit : public GameplayCommand {
public:
    int weak_id = 0;
    std::string name;
    // The sender's own building goes out as `opponent`, since that is what the receiver calls that
    // side; a neutral one stays `neutral`.
    std::string side;
    float x = 0;
    float y = 0;

    void accept(IVisitorGameplayCommand* visitor) override { visitor->visit(this); }

    ZR_CLASS(CommandBuildUnit, GameplayCommand, weak_id, name, side, x, y);
};

/// A recruit is finished, and its squad appears.
class CommandRecruiteUnit : public GameplayCommand {
public:
    int barrack_id = 0;
    // Has no `weak_` prefix, so the receiver may rely on it, unlike weak_squad_id in
    // CommandRecruiteUnitStart.
    int squad_id = 0;
    std::string name;
    std::string side;

    void accept(IVisitorGameplayCommand* visitor) override { visitor->visit(this); }

    ZR_CLASS(CommandRecruiteUnit, GameplayCommand, barrack_id, squad_id, name, side);
};

// Opens a recruit that CommandRecruiteUnit later finishes. The two share barrack_id, name and
// side.
class CommandRecruiteUnitStart : public GameplayCommand {
public:
    int barrack_id = 0;
    std::string name;
    std::string side;
    float start_time = 0;
    float duration = 0;
    float x = 0;
    float y = 0;
    // This and weak_ids follow the `weak_` rule above: the receiver must not look up its own
    // objects by them.
    int weak_squad_id = 0;
    std::vector<int> weak_ids;

    void accept(IVisitorGameplayCommand* visitor) override { visitor->visit(this); }

    ZR_CLASS(CommandRecruiteUnitStart, GameplayCommand, barrack_id, name, side, start_time, duration, x, y,
             weak_squad_id, weak_ids);
};

// Brings no id for what it creates, not even a weak one; the name, side and point are all that the
// receiver gets.
class CommandCreateAbility : public GameplayCommand {
public:
    std::string name;
    std::string side;
    float x = 0;
    float y = 0;

    void accept(IVisitorGameplayCommand* visitor) override { visitor->visit(this); }

    ZR_CLASS(CommandCreateAbility, GameplayCommand, name, side, x, y);
};

/// A captured point brings a unit.
class CommandCreateUnit : public GameplayCommand {
public:
    // The fields are those of CommandBuildUnit without the weak_id. The separate type lets a
    // visitor treat a unit from a point apart from one that was built.
    std::string name;
    std::string side;
    float x = 0;
    float y = 0;

    void accept(IVisitorGameplayCommand* visitor) override { visitor->visit(this); }

    ZR_CLASS(CommandCreateUnit, GameplayCommand, name, side, x, y);
};

// The side alone tells whose hero returns, as there is no id or name.
class CommandRessurectHero : public GameplayCommand {
public:
    std::string side;
    float x = 0;
    float y = 0;

    void accept(IVisitorGameplayCommand* visitor) override { visitor->visit(this); }

    ZR_CLASS(CommandRessurectHero, GameplayCommand, side, x, y);
};

class CommandHeroUseSkill : public GameplayCommand {
public:
    std::string side;
    // Picks the skill by position, so both clients must hold the hero's skills in the same order.
    int index = 0;

    void accept(IVisitorGameplayCommand* visitor) override { visitor->visit(this); }

    ZR_CLASS(CommandHeroUseSkill, GameplayCommand, side, index);
};

// Has the same single field as CommandRemoveUnit; only the type tells a sale from a removal.
class CommandSellUnit : public GameplayCommand {
public:
    int id = 0;

    void accept(IVisitorGameplayCommand* visitor) override { visitor->visit(this); }

    ZR_CLASS(CommandSellUnit, GameplayCommand, id);
};

/// A side took a point or, without `active`, lost it.
class CommandCaptureAction : public GameplayCommand {
public:
    int id = 0;
    // Starts as false, while GameplayAction::active starts as true, so a command that reports a
    // capture has to set it.
    bool active = false;
    std::string side;

    void accept(IVisitorGameplayCommand* visitor) override { visitor->visit(this); }

    ZR_CLASS(CommandCaptureAction, GameplayCommand, id, active, side);
};

/// A squad gets a lost member back.
class CommandRessurectUnit : public GameplayCommand {
public:
    // Names the squad only; which member returns is not part of the command.
    int squad_id = 0;

    void accept(IVisitorGameplayCommand* visitor) override { visitor->visit(this); }

    ZR_CLASS(CommandRessurectUnit, GameplayCommand, squad_id);
};

/// Every spawner of the level makes its neutral squad.
class CommandCreateSpamers : public GameplayCommand {
public:
    // There are no fields of its own to read: the type is the whole order.
    void accept(IVisitorGameplayCommand* visitor) override { visitor->visit(this); }

    ZR_CLASS(CommandCreateSpamers, GameplayCommand);
};

class CommandRemoveUnit : public GameplayCommand {
public:
    int id = 0;

    void accept(IVisitorGameplayCommand* visitor) override { visitor->visit(this); }

    ZR_CLASS(CommandRemoveUnit, GameplayCommand, id);
};

class CommandBattleFinished : public GameplayCommand {
public:
    // Names the loser, not the winner, as the receiver sees it: `opponent` means that the sender
    // lost, `both` that it was a draw.
    std::string defeat_side;
    std::string match_end_type;

    void accept(IVisitorGameplayCommand* visitor) override { visitor->visit(this); }

    ZR_CLASS(CommandBattleFinished, GameplayCommand, defeat_side, match_end_type);
};

// Addresses a squad as a whole, so no unit ids go along.
class CommandGotVeteran : public GameplayCommand {
public:
    int squad_id = 0;

    void accept(IVisitorGameplayCommand* visitor) override { visitor->visit(this); }

    ZR_CLASS(CommandGotVeteran, GameplayCommand, squad_id);
};

/// The sender's hero leaves the field with this health.
class CommandTakeHero : public GameplayCommand {
public:
    // No side is sent with it, so the receiver has to take it for the hero of its opponent.
    float health = 0;

    void accept(IVisitorGameplayCommand* visitor) override { visitor->visit(this); }

    ZR_CLASS(CommandTakeHero, GameplayCommand, health);
};

class CommandGenerateEnergy : public GameplayCommand {
public:
    // Sent beside unit_id, so the side can be read without looking the unit up.
    std::string side;
    int unit_id = 0;
    int count = 0;

    void accept(IVisitorGameplayCommand* visitor) override { visitor->visit(this); }

    ZR_CLASS(CommandGenerateEnergy, GameplayCommand, side, unit_id, count);
};

class CommandActivateShield : public GameplayCommand {
public:
    int unit_id = 0;
    int shield = 0;

    void accept(IVisitorGameplayCommand* visitor) override { visitor->visit(this); }

    ZR_CLASS(CommandActivateShield, GameplayCommand, unit_id, shield);
};

// One shield value serves the whole list; units that need different values take a
// CommandActivateShield each.
class CommandActivateShieldToUnits : public GameplayCommand {
public:
    std::vector<int> unit_ids;
    int shield = 0;

    void accept(IVisitorGameplayCommand* visitor) override { visitor->visit(this); }

    ZR_CLASS(CommandActivateShieldToUnits, GameplayCommand, unit_ids, shield);
};

// Carries the same data as CommandMoveUnit, but as a kind of its own, so that a visitor can handle
// a jump differently from a move.
class CommandSafeJump : public GameplayCommand {
public:
    int unit_id = 0;
    float to_x = 0;
    float to_y = 0;

    void accept(IVisitorGameplayCommand* visitor) override { visitor->visit(this); }

    ZR_CLASS(CommandSafeJump, GameplayCommand, unit_id, to_x, to_y);
};

} // namespace zr
