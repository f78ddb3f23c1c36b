/*
 * Keeps the books of a battle: units and squads, energy, leadership, camps and abilities. Squads
 * and units under recruitment wait in separate invisible maps and move to the visible ones when
 * they appear. Changes are written before the observers are notified, so a listener that reads the
 * model back finds the new state. Asserts guard the ids that callers pass, and the side tables are
 * read with at() but written with [], which creates a missing entry.
 */
#include "scenes/battle/BattleModel.h"

#include "core/runtime/Exception.h"
#include "core/runtime/Numbers.h"
#include "model/DataStorage.h"
#include "scenes/battle/viewes/Camp.h"
#include "scenes/battle/viewes/TurretSlotView.h"

#include <algorithm>

namespace {

constexpr float kDefaultWidth = 2732;
constexpr float kDefaultHeight = 1536;

} // namespace

RecruiteTimer::RecruiteTimer() = default;
RecruiteTimer::RecruiteTimer(const RecruiteTimer&) = default;
RecruiteTimer& RecruiteTimer::operator=(const RecruiteTimer&) = default;
RecruiteTimer::~RecruiteTimer() = default;

BattleModel::BattleModel() : _map(kDefaultWidth, kDefaultHeight) {}

// Defined here, where Camp and TurretSlotView are complete types; the header only declares them.
BattleModel::~BattleModel() = default;

// The value is a count, so the fog stays lifted until the last point is given up. A side without
// an entry has none.
bool BattleModel::isFogLifted(Side side) const {
    const auto points = _hideFog.find(side);
    return points != _hideFog.end() && points->second > 0;
}

IntrusivePtr<Unit> BattleModel::getUnit(int id) const {
    return _units.getUnit(id);
}

// An invisible unit stays out of _units, so getUnit does not find it until setUnitVisible moves it
// over.
void BattleModel::addUnit(const IntrusivePtr<Unit>& unit, bool invisible) {
    if (invisible) {
        _unitsInvisible[unit->getID()] = unit;
        unit->setVisible(false);
    } else {
        _units.addUnit(unit);
    }
}

void BattleModel::setUnitVisible(int id) {
    const auto& unitsInvisible = _unitsInvisible;
    // Extracting an unknown id would give an empty handle, which has no mapped value to read.
    ASSERT(unitsInvisible.count(id) == 1);
    const IntrusivePtr<Unit> unit = _unitsInvisible.extract(id).mapped();
    unit->setVisible(true);
    addUnit(unit, false);
}

const BattleModel::Squad& BattleModel::getSquad(int squadId) const {
    ASSERT(_squads.count(squadId) > 0);
    return _squads.at(squadId);
}

BattleModel::Squad& BattleModel::getSquad(int squadId) {
    // Casting const away is allowed because this overload runs only on a model that is not const.
    return const_cast<Squad&>(std::as_const(*this).getSquad(squadId));
}

const BattleModel::Squad& BattleModel::getSquadInvisible(int squadId) const {
    ASSERT(_squadsInvisible.count(squadId) > 0);
    return _squadsInvisible.at(squadId);
}

Unit* BattleModel::getUnitFromSquad(int squadId) const {
    const Squad& squad = getSquad(squadId);
    ASSERT(_squads.at(squadId).size() > 0); // NOLINT(readability-container-size-empty): it is the error's text.
    return squad.front().get();
}

// The id must be new to the map it goes into. A hidden squad is not announced until
// setSquadVisible.
void BattleModel::addSquad(int squadId, Squad members, bool invisible) {
    if (invisible) {
        ASSERT(_squadsInvisible.count(squadId) == 0);
        _squadsInvisible[squadId] = std::move(members);
    } else {
        ASSERT(_squads.count(squadId) == 0);
        _squads[squadId] = std::move(members);
        observerSquadAdded.notify(squadId);
    }
}

void BattleModel::setSquadVisible(int squadId) {
    ASSERT(_squads.count(squadId) == 0);
    ASSERT(_squadsInvisible.count(squadId) == 1);
    // Moves the map's node, so the members are not copied. Their own visibility is switched
    // separately, by setUnitVisible.
    _squads.insert(_squadsInvisible.extract(squadId));
    observerSquadAdded.notify(squadId);
}

void BattleModel::removeSquad(int squadId) {
    ASSERT(_squads.count(squadId) > 0);
    // Erased before the notice, so a listener that asks for the free leadership no longer counts
    // this squad.
    _squads.erase(squadId);
    observerSquadRemoved.notify(squadId);
}

Camp* BattleModel::getCamp(Side side) const {
    const auto found = std::ranges::find(_camps, side, [](const auto& camp) { return camp->getSide(); });
    return found != _camps.end() ? found->get() : nullptr;
}

void BattleModel::addCamp(const IntrusivePtr<Camp>& camp) {
    _camps.push_back(camp);
    observerCampAdded.notify(camp.get());
}

int BattleModel::countOccupiedSlots(Side side) const {
    return static_cast<int>(std::ranges::count_if(
        _turretSlots, [&](const auto& slot) { return slot->getSide() == side && slot->getUnit(); }));
}

int BattleModel::getEnergy(Side side) const {
    // Fractions build up unseen: 7.8 reads as 7.
    return truncateToInt(_energy.at(side).energy);
}

float BattleModel::getEnergyIncrease(Side side, bool withBonus) const {
    const EnergyInfo& info = _energy.at(side);
    return info.increase + (withBonus ? static_cast<float>(info.increaseBonus) : 0);
}

int BattleModel::getEnergyLimit(Side side) const {
    const EnergyInfo& info = _energy.at(side);
    return info.limit + info.limitBonus;
}

int BattleModel::getEnergySpending(Side side) const {
    return _energy.at(side).spending;
}

// Leaves the current energy and both bonuses alone, and notifies nobody.
void BattleModel::setEnergyLimit(Side side, int limit, float increase) {
    EnergyInfo& info = _energy[side];
    info.limit = limit;
    info.increase = increase;
}

void BattleModel::changeEnergy(Side side, float amount, bool clampToLimit) {
    EnergyInfo& info = _energy[side];
    float energy = info.energy + amount;
    if (clampToLimit)
        energy = std::max(std::min(energy, static_cast<float>(getEnergyLimit(side))), info.energy);
    // Each expense is cut to whole points before it is added, so 2.7 counts as 2. Gains never
    // reduce the total.
    if (amount < 0)
        info.spending = truncateToInt(info.spending + std::trunc(-static_cast<double>(amount)));
    if (energy != info.energy) {
        info.energy = energy;
        observerEnergyChanged.notify(side, energy);
    }
}

void BattleModel::setEnergy(Side side, int value) {
    EnergyInfo& info = _energy[side];
    // Whole parts are compared, so setting 7 when the energy is 7.6 keeps the fraction and sends
    // no notice.
    if (truncateToInt(info.energy) == value)
        return;
    info.energy = static_cast<float>(value);
    observerEnergyChanged.notify(side, info.energy);
}

void BattleModel::addEnergyIncreaseBonus(Side side, int bonus) {
    _energy[side].increaseBonus += bonus;
    // The energy itself has not changed; the notice lets views read the new increase.
    observerEnergyChanged.notify(side, _energy[side].energy);
}

void BattleModel::addEnergyMaxBonus(Side side, int bonus) {
    _energy[side].limitBonus += bonus;
    observerEnergyChanged.notify(side, _energy[side].energy);
}

void BattleModel::changeLeadership(Side side, int delta) {
    _leadership[side] += delta;
    ASSERT(_leadership[side] >= 0);
    observerLeadershipChanged.notify(side, _leadership[side]);
}

// A squad costs its first member's leadership once, whatever its size. With a total of 20, squads
// of 5 and 3 and a pending recruit of 4 leave 8. The result is not held at zero.
int BattleModel::getFreeLeadershipPoints(Side side) const {
    int points = getLeadership(side);
    for (const auto& [id, squad] : _squads) {
        if (!squad.empty() && squad.front()->getSide() == side)
            points -= squad.front()->getData()->leadership;
    }
    // Squads still being recruited are not in _squads, so their cost comes from the timers, with
    // the side taken from the barracks. A timer left behind after its squad appears would count
    // the cost twice.
    for (const auto& [id, recruit] : _recruitTimers) {
        if (recruit.barracks->getSide() == side)
            points -= zr::DataStorage::shared().get<zr::DataUnit>(recruit.unitName)->leadership;
    }
    return points;
}

const AbilityColldown& BattleModel::getAbilityInfo(Side side, const std::string& name) const {
    return _abilities.at(side).at(name);
}
