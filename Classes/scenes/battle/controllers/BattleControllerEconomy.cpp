/*
 * Prices, recruits, builds and sells units, and opens the menus for it. Recruiting has two steps:
 * the start charges the price, creates an invisible squad and files a timer under the barracks id;
 * the finish takes that timer out and makes the squad visible. Turrets appear at once and are tied
 * to their slot by position. The timer map is the shared state: it keeps a barracks to one
 * recruitment at a time, blocks its menu and counts towards the limit on unique units. Unlike the
 * price, which is worked out inside the commands, ids go back to the request through reference
 * parameters.
 */
#include "app/client/BaseController.h"
#include "core/runtime/Exception.h"
#include "core/runtime/Numbers.h"
#include "model/player/ModelUser.h"
#include "scenes/battle/UnitParametersCache.h"
#include "scenes/battle/components/ComponentBarracks.h"
#include "scenes/battle/controllers/BattleAnalytics.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/controllers/BattleRecords.h"
#include "scenes/battle/viewes/TurretSlotView.h"
#include "scenes/battle/viewes/Unit.h"
#include "toolkit/layout/LayoutPaths.h"

#include <algorithm>

using engine::Vec2;
using Parameter = UnitParametersCache::Parameter;

namespace {

constexpr std::string_view kTrainingUnits[] = {"soldier_gunner", "soldier_melee"};
constexpr float kTrainingRecruitTime = 2;
/// A message names a slot by its position, which it rounds.
constexpr float kSlotTolerance = 5;

// The price is cut to a whole number, not rounded: 99.9 becomes 99.
int fullPrice(const zr::DataUnit* data, Side side) {
    return truncateToInt(UnitParametersCache::shared().get(side, data, Parameter::cost));
}

int freeOfCharge(Parameter which, Side side) {
    return truncateToInt(UnitParametersCache::shared().get(side, which));
}

bool hasUnitNamed(const BattleModel& model, Side side, const std::string& name) {
    return std::ranges::any_of(model._units.items, [&](const IntrusivePtr<Unit>& unit) {
        return unit->getSide() == side && unit->getData()->name == name;
    });
}

/// A unit that may stand only once is on the field, or on its way there from a barracks.
bool hasOrRecruitsUnique(const BattleModel& model, Side side, const std::string& name) {
    // Timers are checked as well, so a second barracks cannot start the same unique unit while the
    // first is still training it.
    return hasUnitNamed(model, side, name) || std::ranges::any_of(model._recruitTimers, [&](const auto& entry) {
               const RecruiteTimer& timer = entry.second;
               return timer.unitName == name && timer.barracks->getSide() == side;
           });
}

} // namespace

// The allowance counts soldiers, yet it frees a whole squad. With an allowance of 3, a side with
// no soldiers pays nothing; with three standing it pays in full; when one dies, 2 is below 3 and
// the next squad is free again.
int BattleController::getCostSquad(const zr::DataUnit* data, Side side) const {
    // Each member counts against the allowance, which comes back when they die.
    const auto isSoldier = [&](const IntrusivePtr<Unit>& unit) {
        return unit->getSide() == side && unit->getData()->kind == zr::UnitKind::squad;
    };
    const int allowance = freeOfCharge(Parameter::free_first_squad, side);
    const bool free = allowance > 0 && std::ranges::count_if(_model->_units.items, isSoldier) < allowance;
    return free ? 0 : fullPrice(data, side);
}

// Anything that is not of turret kind gets an allowance of zero and so costs its full price. For
// turrets, the slots of this side that hold one are counted: with an allowance of 1 the first is
// free and a second is not.
int BattleController::getCostTurret(const zr::DataUnit* data, Side side) const {
    const auto holdsTurret = [&](const IntrusivePtr<TurretSlotView>& slot) {
        return slot->getSide() == side && slot->getUnit() && slot->getUnit()->getData()->kind == zr::UnitKind::turret;
    };
    const int allowance = data->kind == zr::UnitKind::turret ? freeOfCharge(Parameter::free_first_turret, side) : 0;
    const bool free = allowance > 0 && std::ranges::count_if(_model->_turretSlots, holdsTurret) < allowance;
    return free ? 0 : fullPrice(data, side);
}

// Answers whether the unit may be offered, not whether the side can pay. The training camp has its
// own short list in place of the player's unlocked units. A required building must be among the
// side's units, as recruit timers are not consulted for it.
bool BattleController::canBuyUnit(Side side, const std::string& name) const {
    const bool available = _model->isTrainingCamp()
                               ? std::ranges::count(kTrainingUnits, name) > 0
                               : zr::ModelUser::is_unit_availabled(name, _model->_areaConfiguration->index);
    if (!available)
        return false;
    const zr::DataUnit* data = unitRecord(name);
    if (data->unique && hasOrRecruitsUnique(*_model, side, name))
        return false;
    return data->dependence_to_build.empty() || hasUnitNamed(*_model, side, data->dependence_to_build);
}

void BattleController::requestRecruitUnit(Side side, Unit* barracks, const std::string& name) {
    if (_model->_recruitTimers.contains(barracks->getID()))
        return;
    // The menu offers no second one, but the AI and a scripted player ask here directly.
    if (unitRecord(name)->unique && hasOrRecruitsUnique(*_model, side, name))
        return;
    const auto door = barracks->findComponent<ComponentBarracks>();
    ASSERT(door);
    // The squad appears at the barracks' door, which is the component's offset added to the
    // barracks' position.
    const Vec2 point = barracks->getPosition() + door->getOffset();
    const float start = _model->getTime();
    const float duration = _model->isTrainingCamp() ? kTrainingRecruitTime : unitRecord(name)->recruite_time;
    int squadId = 0;
    std::vector<int> unitIds;
    // The command fills squadId and unitIds, so it has to run before the message that carries
    // them.
    commandRecruiteUnitStart(barracks->getID(), side, name, start, duration, point, squadId, unitIds);
    onRecruiteUnitStart(side == Side::player, barracks->getID(), side, name, start, duration, point, squadId, unitIds);
}

void BattleController::commandRecruiteUnitStart(int barracksId, Side side, const std::string& name, float start,
                                                float duration, Vec2 point, int& squadId, std::vector<int>& unitIds) {
    const auto barracks = _model->getUnit(barracksId);
    if (!barracks || barracks->getSide() != side)
        return onFailedExecuteCommand();
    // The price is fixed before the squad is created, so that its own members cannot use up the
    // allowance it is priced by.
    const int price = getCostSquad(unitRecord(name), side);

    RecruiteTimer& timer = _model->_recruitTimers[barracksId];
    timer.barracks = barracks;
    timer.unitName = name;
    timer.start = start;
    timer.duration = duration;
    _model->changeEnergy(side, static_cast<float>(-price), false);
    timer.squadId = squadId = createSquad(name, point, side, true);
    // The new squad is still hidden, so its members are read through getSquadInvisible.
    for (const auto& member : _model->getSquadInvisible(squadId))
        unitIds.push_back(member->getID());

    _model->observerRecruitStarted.notify(barracks.get(), name);
    _model->observerLeadershipChanged.notify(side, _model->getLeadership(side));
    if (side == Side::player)
        BaseController::shared().requestInfoCreateUnitInBattle(name);
}

// The squad comes from the timer, and the id passed in is ignored. If the timer is gone, for
// instance because cancelRecruit erased it when the barracks fell, the command fails.
void BattleController::commandRecruiteUnit(int barracksId, Side side, const std::string& name, int /*squadId*/) {
    // extract takes the entry out of the map but keeps it alive in recruit. The barracks therefore
    // counts as free by the time the observers are told.
    if (const auto recruit = _model->_recruitTimers.extract(barracksId)) {
        const RecruiteTimer& timer = recruit.mapped();
        // The squad is made visible first, because the loop reads it through getSquad and no
        // longer through getSquadInvisible.
        _model->setSquadVisible(timer.squadId);
        for (const auto& member : _model->getSquad(timer.squadId))
            _model->setUnitVisible(member->getID());
        _model->observerRecruitFinished.notify(timer.barracks.get(), name);
        _model->observerLeadershipChanged.notify(side, _model->getLeadership(side));
    } else {
        onFailedExecuteCommand();
    }
    if (side == Side::player)
        battle_analytics::unitHired(*_model, name);
}

void BattleController::requestBuildUnit(TurretSlotView* slot, const std::string& name) {
    const Side side = slot->getSide();
    // Having exactly the price is enough: with 100 energy a turret for 100 is built.
    if (_model->getEnergy(side) < getCostTurret(unitRecord(name), side))
        return;
    int unitId = 0;
    commandBuildUnit(side, name, slot->getPosition(), unitId);
    onBuildUnit(side == Side::player, side, name, slot->getPosition(), unitId);
}

void BattleController::commandBuildUnit(Side side, const std::string& name, Vec2 point, int& unitId) {
    // The cost has to be read before the slot receives its turret, since getCostTurret counts
    // filled slots.
    _model->changeEnergy(side, static_cast<float>(-getCostTurret(unitRecord(name), side)), false);
    // Counted before the new turret takes its slot, so the analytics get the number without it.
    const int occupiedSlots = _model->countOccupiedSlots(side);
    Unit* unit = createUnit(name, point, side);
    for (const auto& slot : _model->_turretSlots) {
        // A slot at (100.4, 200.3) named as (100, 200) is 0.5 away and matches. Slots must stand
        // further apart than the tolerance, because the loop gives the unit to every slot within
        // it.
        if (slot->getPosition().distance(point) < kSlotTolerance)
            slot->setUnit(unit);
    }
    _model->observerUnitAdded.notify(unit);
    unitId = unit->getID();
    if (side == Side::player) {
        BaseController::shared().requestInfoCreateUnitInBattle(name);
        battle_analytics::turretHired(*_model, name, occupiedSlots);
    }
}

void BattleController::requestSellUnit(TurretSlotView*, Unit* turret) {
    // Id and side are read first, because the command removes the turret and the pointer may not
    // be valid afterwards.
    const int unitId = turret->getID();
    const bool own = turret->getSide() == Side::player;
    commandSellUnit(unitId);
    onSellUnit(own, unitId);
}

// Both clients carry a sale out, since no removal is sent for it.
void BattleController::commandSellUnit(int unitId) {
    const auto unit = _model->getUnit(unitId);
    if (!unit)
        return;
    _model->changeEnergy(unit->getSide(), static_cast<float>(unit->getData()->get_sell_cost()), false);
    // Taken off the scene at once, so a sold turret leaves no corpse for the death animation time.
    unit->removeFromParent();
    commandRemoveUnit(unitId, true);
}

void BattleController::openRecruitMenu(Unit* barracks, const std::string& mode, const std::vector<std::string>& units) {
    if (!_menusLocked && !_model->_recruitTimers.contains(barracks->getID()))
        _scene->openUnitMenu(
            {.layout = xml::scenesBattleUiMenuUnit::MENU, .mode = mode, .units = units, .barracks = barracks});
}

void BattleController::openBuildTurretMenu(TurretSlotView* slot) {
    if (_menusLocked)
        return;
    // A filled slot offers a sale even when it is inactive. An empty slot must be active to open
    // the build menu; otherwise nothing opens.
    if (slot->getUnit()) {
        _scene->openUnitMenu(
            {.layout = xml::scenesBattleUiMenuUnit::MENU_TURRET, .mode = "sell", .units = {}, .slot = slot});
    } else if (slot->isActive()) {
        const auto& turrets = unitsDictionary().menu_buy_unit.at("turret").units;
        _scene->openUnitMenu(
            {.layout = xml::scenesBattleUiMenuUnit::MENU, .mode = "build", .units = turrets, .slot = slot});
    }
}
