/*
 * Turns battle events into analytics calls, adding the battle's id and its time in whole seconds.
 * The other figures are read from the model during the call, so whether a caller reports before or
 * after changing the model alters what is sent.
 */
#include "scenes/battle/controllers/BattleAnalytics.h"

#include "core/runtime/Numbers.h"
#include "model/DataStorage.h"
#include "model/player/ModelUser.h"
#include "scenes/battle/BattleModel.h"
#include "scenes/battle/SideOwner.h"
#include "scenes/battle/viewes/Unit.h"
#include "services/analytics/Analytics.h"

namespace battle_analytics {

namespace {

int secondsOf(const BattleModel& model) {
    return truncateToInt(model.getTime());
}

const std::string& idOf(const BattleModel& model) {
    return model._areaConfiguration->battle_id;
}

int usedLeadership(const BattleModel& model, Side side) {
    // Just the two playing sides have leadership to spend; any other side reports 0 without asking
    // the model. With 20 points of which 14 are free the result is 6, and `unitHired` then sends
    // 5.
    const bool leads = side == Side::player || side == Side::opponent;
    return leads ? model.getLeadership(side) - model.getFreeLeadershipPoints(side) : 0;
}

} // namespace

// The two counts below are reported less one, which is how the collected statistics read them.

void unitHired(const BattleModel& model, const std::string& name) {
    // The leadership and energy are the player's, whichever unit is named.
    Analytics::gameplay_unit_hired(name, usedLeadership(model, Side::player) - 1, model.getEnergy(Side::player),
                                   secondsOf(model), idOf(model));
}

void unitDestroyed(const BattleModel& model, const Unit& unit) {
    const zr::DataUnit& data = *unit.getData();
    const Side side = unit.getSide();
    Analytics::gameplay_unit_destroyed(data.name, toStr(side), usedLeadership(model, side), secondsOf(model),
                                       idOf(model));
    // A building or a turret is reported twice, first as a unit like any other and then with the
    // number of slots its side occupies.
    if (data.kind == zr::UnitKind::building || data.kind == zr::UnitKind::turret) {
        Analytics::gameplay_turret_destroyed(data.name, toStr(side), model.countOccupiedSlots(side) - 1,
                                             secondsOf(model), idOf(model));
    }
}

void turretHired(const BattleModel& model, const std::string& name, int occupiedSlots) {
    // The caller supplies the slot count and it is sent unchanged, unlike the count for a
    // destroyed turret.
    Analytics::gameplay_turret_hired(name, occupiedSlots, model.getEnergy(Side::player), secondsOf(model), idOf(model));
}

void pointActivated(const BattleModel& model, const Unit& point) {
    Analytics::gameplay_bonus_activated(point.getData()->name, toStr(point.getSide()), secondsOf(model), idOf(model));
}

void abilityUsed(const BattleModel& model, const std::string& name) {
    const auto* ability = zr::DataStorage::shared().get<zr::DataAbility>(name);
    const zr::ModelAbility* charges = ownerOf(Side::player).system_abilities->find_model(ability);
    // A player without an entry for the ability is reported with 0 charges left.
    Analytics::gameplay_ability_used(name, charges ? charges->storage_count : 0, secondsOf(model), idOf(model));
}

} // namespace battle_analytics
