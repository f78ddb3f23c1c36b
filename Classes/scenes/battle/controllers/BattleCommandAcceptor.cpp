/*
 * Carries out messages on the local battle. `apply` lets the message call the `visit` overload for
 * its own type; that overload passes the fields through the checking helpers and then runs the
 * matching controller command. A sync is the exception, as it writes to the model directly. A
 * standard exception from a check or from the command itself comes back to `apply`, which logs it
 * and tells the controller, so the caller carries on.
 */
#include "scenes/battle/controllers/BattleCommandAcceptor.h"

#include "core/runtime/Exception.h"
#include "core/runtime/Log.h"
#include "core/runtime/Numbers.h"
#include "model/battle/CommandSync.h"
#include "model/battle/GameplayCommands.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/controllers/BattleRecords.h"
#include "scenes/battle/viewes/Unit.h"

using engine::Vec2;

namespace {

// These throw before the battle is touched, so that a bad field cannot leave a command half done, or fail later.

Side playingSide(const std::string& name) {
    const Side side = strTo<Side>(name);
    // The name may be that of a valid side that does not play, such as `both`, so parsing alone is
    // not enough.
    ASSERT(side == Side::player || side == Side::opponent);
    return side;
}

float number(float value) {
    // A NaN would stick: averaged into a health value, it would make that health NaN for good.
    ASSERT(std::isfinite(value));
    return value;
}

Vec2 point(float x, float y) {
    // Far beyond any map, yet small enough for squared distances and depths to stay in range.
    constexpr float kFarthest = 1e5f;
    // Comparisons with NaN are false, so this refuses NaN as well as infinity. Two points inside
    // the limit differ by less than 200000 on an axis, and the sum of the squares stays below
    // 8e10, far within a float.
    ASSERT(std::abs(x) < kFarthest && std::abs(y) < kFarthest);
    return {x, y};
}

const std::string& unitName(const std::string& name) {
    // The name is checked before the lookup, and the record's own spelling is what goes on to the
    // commands.
    ASSERT(unitsDictionary().unit_xml.contains(name));
    return unitRecord(name)->name;
}

BattleController::SquadIds squads(const std::vector<int>& ids) {
    return {ids.begin(), ids.end()};
}

} // namespace

void BattleCommandAcceptor::apply(BattleController& controller, zr::GameplayCommand& command) {
    try {
        BattleCommandAcceptor acceptor(&controller);
        command.accept(&acceptor);
    } catch (const std::exception& error) {
        Log::error("%s refused: %s", command.get_type().c_str(), error.what());
        controller.onFailedExecuteCommand();
    }
}

void BattleCommandAcceptor::visit(zr::CommandSync* command) {
    BattleModel& model = _controller->getModelMutable();
    model._battleTimer.reset(static_cast<float>(command->area_timer));
    for (const auto& [unitId, received] : command->healths) {
        // A unit that is not in the local model is skipped, not treated as an error.
        if (const auto unit = model.getUnit(unitId)) {
            const auto& health = unit->getComponentHealth();
            ASSERT(health);
            // Taking the mean halves the gap between the two clients: 80 here and 100 received
            // give 90, without a full jump to either value.
            health->setCurrentHealth((health->getCurrentHealth() + number(received)) / 2);
        }
    }
    // Energy plus spending is what the player has earned in total, and the spending known here is
    // taken off again. If the message says 50 left and 100 spent while 120 is spent here, 30
    // remain, so a purchase the sender had not yet counted is not refunded. Adding as double keeps
    // large values from overflowing.
    const double earned = static_cast<double>(command->get_self_energy()) + command->get_self_energy_spending();
    model.setEnergy(Side::player, truncateToInt(earned - model.getEnergySpending(Side::player)));
    // The opponent's energy is taken over as sent, with no correction for spending.
    model.setEnergy(Side::opponent, command->get_opponent_energy());
}

void BattleCommandAcceptor::visit(zr::CommandMoveSquads* command) {
    _controller->commandMoveSquads(squads(command->squad_ids), point(command->to_x, command->to_y));
}

void BattleCommandAcceptor::visit(zr::CommandMoveSquadsToTarget* command) {
    _controller->commandMoveSquadsToTarget(squads(command->squad_ids), command->target_id);
}

void BattleCommandAcceptor::visit(zr::CommandMoveUnit* command) {
    _controller->commandMoveUnit(command->id, point(command->to_x, command->to_y));
}

void BattleCommandAcceptor::visit(zr::CommandBuildUnit* command) {
    // The command hands back the new id, which is not needed here. Both clients count ids in the
    // order of creation, so messages that create objects must be applied in the order they were
    // sent.
    int unitId = 0;
    _controller->commandBuildUnit(playingSide(command->side), unitName(command->name), point(command->x, command->y),
                                  unitId);
}

void BattleCommandAcceptor::visit(zr::CommandRecruiteUnit* command) {
    _controller->commandRecruiteUnit(command->barrack_id, playingSide(command->side), command->name, command->squad_id);
    // The walk comes after the recruiting, so that the finished squad clears the door on this
    // client too.
    _controller->standAsideSquad(command->squad_id, BattleController::kRecruitStandAside);
}

void BattleCommandAcceptor::visit(zr::CommandRecruiteUnitStart* command) {
    // These receive the ids of the new squad and its units and are dropped, as with a built unit.
    int squadId = 0;
    std::vector<int> unitIds;
    _controller->commandRecruiteUnitStart(command->barrack_id, playingSide(command->side), unitName(command->name),
                                          number(command->start_time), number(command->duration),
                                          point(command->x, command->y), squadId, unitIds);
}

void BattleCommandAcceptor::visit(zr::CommandCreateAbility* command) {
    _controller->commandCreateAbility(playingSide(command->side), unitName(command->name),
                                      point(command->x, command->y));
}

void BattleCommandAcceptor::visit(zr::CommandCreateUnit* command) {
    _controller->commandCreateUnit(playingSide(command->side), unitName(command->name), point(command->x, command->y));
}

void BattleCommandAcceptor::visit(zr::CommandRessurectHero* command) {
    _controller->commandRessurectHero(playingSide(command->side), point(command->x, command->y));
}

void BattleCommandAcceptor::visit(zr::CommandHeroUseSkill* command) {
    _controller->commandHeroUseSkill(playingSide(command->side), command->index);
}

void BattleCommandAcceptor::visit(zr::CommandSellUnit* command) {
    _controller->commandSellUnit(command->id);
}

void BattleCommandAcceptor::visit(zr::CommandCaptureAction* command) {
    _controller->commandActions(playingSide(command->side), command->active, command->id);
}

void BattleCommandAcceptor::visit(zr::CommandRessurectUnit* command) {
    _controller->commandRessurectUnit(command->squad_id);
}

void BattleCommandAcceptor::visit(zr::CommandCreateSpamers*) {
    _controller->commandCreateSpamers();
}

void BattleCommandAcceptor::visit(zr::CommandRemoveUnit* command) {
    // The message does not choose between killing and plain removal; it is applied as a kill.
    _controller->commandRemoveUnit(command->id, true);
}

void BattleCommandAcceptor::visit(zr::CommandBattleFinished* command) {
    // A draw is recognised by its text first, because `playingSide` would refuse `both`.
    const bool draw = command->defeat_side == toStr(Side::both);
    _controller->commandBattleFinished(draw ? Side::both : playingSide(command->defeat_side), command->match_end_type);
}

void BattleCommandAcceptor::visit(zr::CommandGotVeteran* command) {
    _controller->commandGotVeteran(command->squad_id);
}

void BattleCommandAcceptor::visit(zr::CommandTakeHero* command) {
    // The side is fixed: a message of this kind is applied to the opponent.
    _controller->commandTakeHero(Side::opponent, number(command->health));
}

void BattleCommandAcceptor::visit(zr::CommandGenerateEnergy* command) {
    _controller->commandGenerateEnergy(playingSide(command->side), command->count, command->unit_id);
}

void BattleCommandAcceptor::visit(zr::CommandActivateShield* command) {
    _controller->commandActivateShield(command->unit_id, static_cast<float>(command->shield));
}

void BattleCommandAcceptor::visit(zr::CommandActivateShieldToUnits* command) {
    _controller->commandActivateShieldToUnits(command->unit_ids, static_cast<float>(command->shield));
}

void BattleCommandAcceptor::visit(zr::CommandSafeJump* command) {
    _controller->commandSafeJump(command->unit_id, point(command->to_x, command->to_y));
}
