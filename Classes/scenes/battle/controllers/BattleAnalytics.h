#pragma once

#include "model/battle/Side.h"

class BattleModel;
class Unit;

/// Reports what happens in a battle, with the figures of its model at that moment.
namespace battle_analytics {

void unitHired(const BattleModel& model, const std::string& name);
void turretHired(const BattleModel& model, const std::string& name, int occupiedSlots);
void unitDestroyed(const BattleModel& model, const Unit& unit);
void pointActivated(const BattleModel& model, const Unit& point);
void abilityUsed(const BattleModel& model, const std::string& name);

} // namespace battle_analytics
