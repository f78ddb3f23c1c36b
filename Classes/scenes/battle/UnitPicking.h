#pragma once

#include "base/Vec2.h"

#include <optional>

class BattleModel;
class TurretSlotView;
class Unit;

// What a touch at a point of the world lands on.

/// Whether the unit is the player's, is a squad or hero (`mobile`) or else a turret or building, and stands under the
/// point or close to it. `distance` is set whatever the answer.
bool canSelectUnit(const Unit& unit, bool mobile, engine::Vec2 point, float* distance = nullptr);

/// The id of the player's squad that is hit nearest.
std::optional<int> pickNearestSquad(const BattleModel& model, engine::Vec2 point);

// Each gives the first that is hit, in the model's order, or null.
Unit* pickSquadMember(const BattleModel& model, engine::Vec2 point);
Unit* pickStructure(const BattleModel& model, engine::Vec2 point);
Unit* pickBarracks(const BattleModel& model, engine::Vec2 point);
TurretSlotView* pickFreeSlot(const BattleModel& model, engine::Vec2 point);
