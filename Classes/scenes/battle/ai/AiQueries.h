#pragma once

#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/viewes/Unit.h"

namespace ai {

// What conditions and actions both ask of a battle.

/// The AI always plays this side.
inline constexpr Side kSide = Side::opponent;

using SquadIds = BattleController::SquadIds;
using UnitTest = std::function<bool(const Unit&)>;

/// "any" is every unit's name.
bool isNamed(const Unit& unit, const std::string& name);
bool isInState(const Unit& unit, const std::string& state);
bool isTurret(const Unit& unit);
/// Whether it takes orders and has a weapon.
bool isFighter(const Unit& unit);

/// The squads whose first member passes the test.
SquadIds squadsLedBy(const BattleController& battle, const UnitTest& test);
std::vector<Unit*> unitsThat(const BattleController& battle, const UnitTest& test);

/// The AI's first finished barracks that offers the unit, or null.
Unit* findBarracksFor(const BattleController& battle, const std::string& unitName);

} // namespace ai
