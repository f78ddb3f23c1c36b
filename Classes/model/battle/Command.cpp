/*
 * Gives the plain GameplayCommand its dispatch step and lists the battle commands and room
 * messages in two groups for the object framework.
 */
#include "model/battle/Command.h"

#include "model/battle/GameplayCommands.h"
#include "model/battle/RoomMessages.h"
#include "model/framework/Definition.h"

namespace zr {

// Here `this` is a GameplayCommand*, so the base overload of visit is chosen, also for a subclass
// that does not override accept. The body is outside Command.h because that header only
// forward-declares the visitor.
void GameplayCommand::accept(IVisitorGameplayCommand* visitor) {
    visitor->visit(this);
}

ZR_DEFINE_CLASSES(register_battle_commands, Command, GameplayCommand, GameplayCommandSequence, CommandSync,
                  CommandMoveSquads, CommandMoveSquadsToTarget, CommandMoveUnit, CommandBuildUnit, CommandRecruiteUnit,
                  CommandRecruiteUnitStart, CommandCreateAbility, CommandCreateUnit, CommandRessurectHero,
                  CommandHeroUseSkill, CommandSellUnit, CommandCaptureAction, CommandRessurectUnit,
                  CommandCreateSpamers, CommandRemoveUnit, CommandBattleFinished, CommandGotVeteran, CommandTakeHero,
                  CommandGenerateEnergy, CommandActivateShield, CommandActivateShieldToUnits, CommandSafeJump);

ZR_DEFINE_CLASSES(register_room_messages, AreaConfiguration, CommandForceSync, CommandForceSyncUnitData,
                  CommandLostConnection, CommandRestoreConnection, WaitOpponent);

} // namespace zr
