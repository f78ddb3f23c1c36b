#pragma once

#include "base/Rect.h"
#include "base/Vec2.h"

#include <optional>

class BattleModel;
class TurretSlotView;
class Unit;

// What a touch at a point of the world lands on.

/// Whether the unit is the player's, is a squad or hero (`mobile`) or else a turret or building, and stands under the
/// point or close to it. `distance` is set whatever the answer.
bool canSelectUnit(const Unit& unit, bool mobile, engine::Vec2 point, float* distance = nullptr);

/// What is drawn of the unit, as far as a tap is concerned; in the world.
engine::Rect selectBoxOf(const Unit& unit);

/// Of the player's squads, the member that is hit nearest to its feet; the first in the model's order of those as
/// near. A squad's first member may stand further off than the next squad's last.
Unit* pickNearestMember(const BattleModel& model, engine::Vec2 point);
/// That member's squad.
std::optional<int> pickNearestSquad(const BattleModel& model, engine::Vec2 point);

// Each gives the first that is hit, in the model's order, or null.
Unit* pickStructure(const BattleModel& model, engine::Vec2 point);
Unit* pickBarracks(const BattleModel& model, engine::Vec2 point);
TurretSlotView* pickFreeSlot(const BattleModel& model, engine::Vec2 point);
