/*
 * Lets code act on a battle command by its real kind without casts. The caller holds a
 * GameplayCommand pointer and calls accept; the virtual call finds the command's class, and
 * visit(this) there picks the matching overload. Room messages that derive straight from Command
 * have no accept and do not pass through here.
 */
#pragma once

#include <string>

namespace zr {

// The full classes are in headers that themselves include this one, so including them here would
// make a cycle.
class CommandActivateShield;
class CommandActivateShieldToUnits;
class CommandBattleFinished;
class CommandBuildUnit;
class CommandCaptureAction;
class CommandCreateAbility;
class CommandCreateSpamers;
class CommandCreateUnit;
class CommandGenerateEnergy;
class CommandGotVeteran;
class CommandHeroUseSkill;
class CommandMoveSquads;
class CommandMoveSquadsToTarget;
class CommandMoveUnit;
class CommandRecruiteUnit;
class CommandRecruiteUnitStart;
class CommandRemoveUnit;
class CommandRessurectHero;
class CommandRessurectUnit;
class CommandSafeJump;
class CommandSellUnit;
class CommandSync;
class CommandTakeHero;
class GameplayCommand;

/// Applies each kind of battle command.
class IVisitorGameplayCommand {
public:
    static constexpr const char* TYPE = "IVisitorGameplayCommand";

    virtual ~IVisitorGameplayCommand() = default;

    // Also receives a subclass that lacks its own accept, with its kind hidden behind the base
    // pointer.
    virtual void visit(GameplayCommand* command) = 0;
    // Pure like the other overloads: a concrete visitor must give each kind a body, so adding a
    // kind stops visitors from compiling until they handle it.
    virtual void visit(CommandSync* command) = 0;
    virtual void visit(CommandMoveSquads* command) = 0;
    virtual void visit(CommandMoveSquadsToTarget* command) = 0;
    virtual void visit(CommandMoveUnit* command) = 0;
    virtual void visit(CommandBuildUnit* command) = 0;
    virtual void visit(CommandRecruiteUnit* command) = 0;
    virtual void visit(CommandRecruiteUnitStart* command) = 0;
    virtual void visit(CommandCreateAbility* command) = 0;
    virtual void visit(CommandCreateUnit* command) = 0;
    virtual void visit(CommandRessurectHero* command) = 0;
    virtual void visit(CommandHeroUseSkill* command) = 0;
    virtual void visit(CommandSellUnit* command) = 0;
    virtual void visit(CommandCaptureAction* command) = 0;
    virtual void visit(CommandRessurectUnit* command) = 0;
    virtual void visit(CommandCreateSpamers* command) = 0;
    virtual void visit(CommandRemoveUnit* command) = 0;
    virtual void visit(CommandBattleFinished* command) = 0;
    virtual void visit(CommandGotVeteran* command) = 0;
    virtual void visit(CommandTakeHero* command) = 0;
    virtual void visit(CommandGenerateEnergy* command) = 0;
    virtual void visit(CommandActivateShield* command) = 0;
    virtual void visit(CommandActivateShieldToUnits* command) = 0;
    virtual void visit(CommandSafeJump* command) = 0;

    // A derived visitor that declares its own TYPE must override this as well, because this body
    // returns the constant above.
    virtual std::string get_type() const { return TYPE; }
};

} // namespace zr
