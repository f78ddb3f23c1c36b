/*
 * Each handler copies the facts of one battle action into a newly made command and passes it to
 * `send`, which a subclass such as BattleControllerOffline overrides to record it. Sides go
 * through `forReceiver` and so are written as the opposite side, while ids, names and points are
 * copied as they are. Some handlers take `own` from the caller and others fix it to false, which
 * decides whether a receiver that looks at the flag keeps the command. In the request methods
 * shown, the battle command runs first and the handler is called after it.
 */
#include "scenes/battle/controllers/BattleControllerEvents.h"

#include "core/runtime/Numbers.h"
#include "model/battle/GameplayCommands.h"

void BattleControllerEvents::onMoveSquads(bool own, const SquadIds& squadIds, engine::Vec2 to) {
    // A fresh object is needed for each call: BattleControllerOffline::send writes the time into
    // the command and keeps the pointer, so a reused one would overwrite an entry that is already
    // recorded.
    const auto command = make_intrusive<zr::CommandMoveSquads>();
    // The source is a std::set, so the ids go out in ascending order without duplicates, and an
    // empty set gives an empty list.
    command->squad_ids.assign(squadIds.begin(), squadIds.end());
    command->to_x = to.x;
    command->to_y = to.y;
    send(own, command);
}

void BattleControllerEvents::onMoveSquadsToTarget(bool own, const SquadIds& squadIds, int targetId) {
    const auto command = make_intrusive<zr::CommandMoveSquadsToTarget>();
    command->squad_ids.assign(squadIds.begin(), squadIds.end());
    command->target_id = targetId;
    send(own, command);
}

// There is no `own` parameter here: the fixed false means that the offline controller does not
// record single unit moves, unlike squad moves.
void BattleControllerEvents::onMoveUnit(int unitId, engine::Vec2 to) {
    const auto command = make_intrusive<zr::CommandMoveUnit>();
    command->id = unitId;
    command->to_x = to.x;
    command->to_y = to.y;
    send(false, command);
}

void BattleControllerEvents::onBuildUnit(bool own, Side side, const std::string& name, engine::Vec2 point, int unitId) {
    const auto command = make_intrusive<zr::CommandBuildUnit>();
    command->weak_id = unitId;
    command->name = name;
    // The side must be mirrored here, since the reader applies it as its own view: a unit built
    // for Side::player is named as the opponent's.
    command->side = forReceiver(side);
    command->x = point.x;
    command->y = point.y;
    send(own, command);
}

void BattleControllerEvents::onCreateAbility(bool own, Side side, const std::string& name, engine::Vec2 point) {
    const auto command = make_intrusive<zr::CommandCreateAbility>();
    command->name = name;
    command->side = forReceiver(side);
    command->x = point.x;
    command->y = point.y;
    send(own, command);
}

void BattleControllerEvents::onRecruiteUnit(int barracksId, Side side, const std::string& name, int squadId) {
    const auto command = make_intrusive<zr::CommandRecruiteUnit>();
    command->barrack_id = barracksId;
    command->squad_id = squadId;
    command->name = name;
    command->side = forReceiver(side);
    send(false, command);
}

void BattleControllerEvents::onRecruiteUnitStart(bool own, int barracksId, Side side, const std::string& name,
                                                 float start, float duration, engine::Vec2 point, int squadId,
                                                 const std::vector<int>& unitIds) {
    const auto command = make_intrusive<zr::CommandRecruiteUnitStart>();
    command->barrack_id = barracksId;
    command->name = name;
    command->side = forReceiver(side);
    command->start_time = start;
    command->duration = duration;
    command->x = point.x;
    command->y = point.y;
    // The local squad and unit ids travel in the weak fields, next to the barrack id, which has a
    // field of its own.
    command->weak_squad_id = squadId;
    command->weak_ids = unitIds;
    send(own, command);
}

void BattleControllerEvents::onActions(Side side, bool captured, int unitId) {
    const auto command = make_intrusive<zr::CommandCaptureAction>();
    command->id = unitId;
    // `active` carries the flag as given, so one command type serves both the start and the end of
    // a capture.
    command->active = captured;
    command->side = forReceiver(side);
    send(false, command);
}

void BattleControllerEvents::onCreateUnit(Side side, const std::string& name, engine::Vec2 point) {
    const auto command = make_intrusive<zr::CommandCreateUnit>();
    command->name = name;
    command->side = forReceiver(side);
    command->x = point.x;
    command->y = point.y;
    send(false, command);
}

void BattleControllerEvents::onRessurectHero(bool own, Side side, engine::Vec2 point) {
    const auto command = make_intrusive<zr::CommandRessurectHero>();
    command->side = forReceiver(side);
    command->x = point.x;
    command->y = point.y;
    send(own, command);
}

void BattleControllerEvents::onHeroUseSkill(bool own, Side side, int index) {
    const auto command = make_intrusive<zr::CommandHeroUseSkill>();
    command->side = forReceiver(side);
    command->index = index;
    send(own, command);
}

void BattleControllerEvents::onSellUnit(bool own, int unitId) {
    const auto command = make_intrusive<zr::CommandSellUnit>();
    command->id = unitId;
    send(own, command);
}

void BattleControllerEvents::onRessurectUnit(bool own, int squadId) {
    const auto command = make_intrusive<zr::CommandRessurectUnit>();
    command->squad_id = squadId;
    send(own, command);
}

void BattleControllerEvents::onCreateSpamers() {
    send(false, make_intrusive<zr::CommandCreateSpamers>());
}

void BattleControllerEvents::onRemoveUnit(int unitId) {
    const auto command = make_intrusive<zr::CommandRemoveUnit>();
    command->id = unitId;
    send(false, command);
}

void BattleControllerEvents::onBattleFinished(Side defeated, const std::string& finishType) {
    const auto command = make_intrusive<zr::CommandBattleFinished>();
    // The loser is mirrored like any other side: if Side::player is defeated here, the message
    // names the opponent as defeated.
    command->defeat_side = forReceiver(defeated);
    command->match_end_type = finishType;
    send(false, command);
}

void BattleControllerEvents::onGotVeteran(int squadId) {
    const auto command = make_intrusive<zr::CommandGotVeteran>();
    command->squad_id = squadId;
    send(false, command);
}

// No side is sent. requestTakeHero calls this for Side::player, after reading the health, because
// commandTakeHero clears the hero's unit.
void BattleControllerEvents::onTakeHero(bool own, float health) {
    const auto command = make_intrusive<zr::CommandTakeHero>();
    command->health = health;
    send(own, command);
}

void BattleControllerEvents::onGenerateEnergy(Side side, int amount, int unitId) {
    const auto command = make_intrusive<zr::CommandGenerateEnergy>();
    command->side = forReceiver(side);
    command->count = amount;
    command->unit_id = unitId;
    send(false, command);
}

void BattleControllerEvents::onActivateShield(int unitId, float shield) {
    const auto command = make_intrusive<zr::CommandActivateShield>();
    command->unit_id = unitId;
    // The command takes a whole number, so the fraction is dropped: a shield of 49.9 is sent as
    // 49.
    command->shield = truncateToInt(shield);
    send(false, command);
}

void BattleControllerEvents::onActivateShieldToUnits(const std::vector<int>& unitIds, float shield) {
    const auto command = make_intrusive<zr::CommandActivateShieldToUnits>();
    command->unit_ids = unitIds;
    // Truncated in the same way as for a single unit, so both commands give equal shields for an
    // equal input.
    command->shield = truncateToInt(shield);
    send(false, command);
}

void BattleControllerEvents::onSafeJump(int unitId, engine::Vec2 to) {
    const auto command = make_intrusive<zr::CommandSafeJump>();
    command->unit_id = unitId;
    command->to_x = to.x;
    command->to_y = to.y;
    send(false, command);
}
