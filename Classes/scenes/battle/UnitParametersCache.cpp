/*
 * Works out the units' numbers once per battle, so that later reads are mere lookups. `buildCache`
 * goes through the three sides, and `addUnit` fills a unit's entry from the table of getters,
 * adding the bonus of the passive skill. Numbers that belong to a side as a whole are kept apart
 * from those of its units. Each value is optional, which lets a read tell a parameter that was
 * never filled from one that is 0.
 */
#include "scenes/battle/UnitParametersCache.h"

#include "model/DataStorage.h"
#include "model/player/ModelUser.h"
#include "scenes/battle/SideOwner.h"

#include <stdexcept>

namespace {

using Parameter = UnitParametersCache::Parameter;
using zr::DataUnit;

// Pairs a parameter with the getter that computes it, so that one loop can fill them all.
struct UnitParameter {
    Parameter::Member parameter;
    float (DataUnit::*getter)(const zr::ModelUser*, bool) const;
};

// A parameter missing from this table is never filled by `buildCache`, and reading it for a unit
// throws. A new per-unit parameter therefore needs a line here.
constexpr UnitParameter kUnitParameters[] = {
    {Parameter::health, &DataUnit::get_health},
    {Parameter::health_regeneration_value, &DataUnit::get_health_regeneration_value},
    {Parameter::health_regeneration_delay, &DataUnit::get_health_regeneration_delay},
    {Parameter::aggr_radius, &DataUnit::get_aggr_radius},
    {Parameter::attack_radius, &DataUnit::get_attack_radius},
    {Parameter::cost, &DataUnit::get_cost},
    {Parameter::damage, &DataUnit::get_damage},
    {Parameter::damage_over_time, &DataUnit::get_damage_over_time},
    {Parameter::damage_over_time_duration, &DataUnit::get_damage_over_time_duration},
    {Parameter::damage_ignore_shield, &DataUnit::get_damage_ignore_shield},
    {Parameter::damage_mass, &DataUnit::get_damage_mass},
    {Parameter::damage_mass_radius, &DataUnit::get_damage_mass_radius},
    {Parameter::armor, &DataUnit::get_armor},
    {Parameter::shield, &DataUnit::get_shield},
    {Parameter::shield_on_last_member_in_squad, &DataUnit::get_shield_on_last_member_in_squad},
    {Parameter::damage_on_desant_hero, &DataUnit::get_damage_on_desant_hero},
    {Parameter::veteran_exp, &DataUnit::get_veteran_exp},
    {Parameter::veteran_health_increase, &DataUnit::get_veteran_health_increase},
    {Parameter::veteran_damage_increase, &DataUnit::get_veteran_damage_increase},
    {Parameter::velocity, &DataUnit::get_velocity},
    {Parameter::capture_rate, &DataUnit::get_capture_rate},
    {Parameter::activate_shield_on_damaged_probability, &DataUnit::get_activate_shield_on_damaged_probability},
    {Parameter::activate_shield_to_all_on_damaged_probability,
     &DataUnit::get_activate_shield_to_all_on_damaged_probability},
    {Parameter::dodge, &DataUnit::get_dodge},
    {Parameter::critical_damage, &DataUnit::get_critical_damage},
    {Parameter::critical_damage_multiplier, &DataUnit::get_critical_damage_multiplier},
    {Parameter::attack_rate, &DataUnit::get_attack_rate},
    {Parameter::freezing, &DataUnit::get_freezing},
    {Parameter::generate_energy_on_murder, &DataUnit::get_generate_energy_on_murder},
    {Parameter::healing, &DataUnit::get_healing},
    {Parameter::healing_mass, &DataUnit::get_healing_mass},
    {Parameter::safe_jump, &DataUnit::get_safe_jump},
};

// These belong to no unit. They are read with the `get` that takes no unit; the other one throws
// for them.
constexpr Parameter::Member kSideParameters[] = {Parameter::free_first_squad, Parameter::free_first_turret,
                                                 Parameter::hero_ressurection_delay};

/// Among a card's skills, after the two active ones.
constexpr std::size_t kPassiveSkill = 2;

/// Nothing without a card, or with a card that lacks the skill.
std::optional<int> passiveSkillLevel(const zr::ModelUser& owner, const DataUnit& unit) {
    const zr::ModelUnit* card = owner.system_cards->find_card(&unit);
    // The order matters: the size is checked before the slot is read, and the slot itself may be
    // null. With two skills, size 2 <= 2 ends the search; a third makes index 2 valid.
    if (!card || card->skills.size() <= kPassiveSkill || !card->skills[kPassiveSkill])
        return std::nullopt;
    return card->skills[kPassiveSkill]->level;
}

// Catches a parameter whose slot exists but was never filled; `at` in the callers catches an
// unknown side, unit or index.
float require(const std::optional<float>& value) {
    if (!value)
        throw std::out_of_range("UnitParametersCache: no such parameter");
    return *value;
}

// Relies on the three sides being numbered 0 to 2 in the order of `_sides`. Any other number makes
// the `at` of the callers throw.
std::size_t indexOf(Side side) {
    return static_cast<std::size_t>(side);
}

} // namespace

void UnitParametersCache::buildCache() {
    // Drops the last battle's numbers, along with whatever was put in through `set` since then.
    // Changes made by `set` therefore have to follow this call.
    _sides = {};
    for (const Side side : {Side::player, Side::opponent, Side::neutral}) {
        const zr::ModelUser& owner = ownerOf(side);
        // `unit` has to stay a reference, since its address becomes the key in the cache. The
        // entries can be found only as long as the storage keeps its units in place.
        for (const auto& [name, unit] : zr::DataStorage::shared().units)
            addUnit(side, owner, unit);
        for (const Parameter parameter : kSideParameters)
            set(side, parameter, owner.get_technology_upgraded_parameter(parameter));
    }
}

void UnitParametersCache::addUnit(Side side, const zr::ModelUser& owner, const DataUnit& unit) {
    const std::optional<int> skillLevel = passiveSkillLevel(owner, unit);
    for (const auto& [parameter, getter] : kUnitParameters) {
        // The bonus is added to the upgraded value rather than multiplied: 100 from the getter and
        // 5 from the skill give 105. Without the skill the bonus is 0.
        const float skillBonus = skillLevel ? unit.passive_skills.get_parameter(parameter, *skillLevel) : 0;
        set(side, &unit, parameter, (unit.*getter)(&owner, true) + skillBonus);
    }
    // This getter gives a percentage on top of normal damage: 50 becomes a factor of 1.5, and 0
    // leaves 1. The other kinds of target are always hit at a factor of 1.
    const float percentAgainstBuildings = unit.get_damage_building_multiplier(&owner, true);
    _sides.at(indexOf(side)).units[&unit].multipliers = {{zr::UnitKind::building, 1 + percentAgainstBuildings / 100},
                                                         {zr::UnitKind::squad, 1},
                                                         {zr::UnitKind::turret, 1},
                                                         {zr::UnitKind::hero, 1},
                                                         {zr::UnitKind::other, 1}};
}

float UnitParametersCache::get(Side side, const DataUnit* unit, Parameter parameter) const {
    return require(_sides.at(indexOf(side)).units.at(unit).values.at(parameter));
}

float UnitParametersCache::get(Side side, Parameter parameter) const {
    return require(_sides.at(indexOf(side)).values.at(parameter));
}

const UnitParametersCache::DamageMultipliers& UnitParametersCache::getDamageMultiplier(Side side,
                                                                                       const DataUnit* unit) const {
    return _sides.at(indexOf(side)).units.at(unit).multipliers;
}

// Creates the unit's entry if there is none yet, but leaves its multipliers empty; only `addUnit`
// fills those.
void UnitParametersCache::set(Side side, const DataUnit* unit, Parameter parameter, float value) {
    _sides.at(indexOf(side)).units[unit].values.at(parameter) = value;
}

void UnitParametersCache::set(Side side, Parameter parameter, float value) {
    _sides.at(indexOf(side)).values.at(parameter) = value;
}
