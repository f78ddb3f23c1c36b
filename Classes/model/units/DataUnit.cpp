/*
 * Works out a unit's effective numbers from its fixed record and a player's technologies. The
 * getters take a base from the record and add what `_get_upgraded_parameter` returns, which is
 * zero when `upgraded` is false. They differ in the base: most take the field as it is, a group
 * takes it twice, a few have none, and the building multiplier looks it up in a map. Nothing is
 * cached or written back, so one record can serve several players and a technology gained later
 * shows in the next call.
 */
#include "model/units/DataUnit.h"

#include "model/framework/Containers.h"
#include "model/player/ModelUser.h"

namespace zr {

namespace {

using Parameter = UpgradedTechnologyParameter;

// The part of the price that a sale gives back.
constexpr float kSellShare = 0.7f;

} // namespace

float DataUnit::get_health(const ModelUser* user, bool upgraded) const {
    return health + _get_upgraded_parameter(Parameter::health, user, upgraded);
}

float DataUnit::get_health_regeneration_value(const ModelUser* user, bool upgraded) const {
    return health_regeneration_value + _get_upgraded_parameter(Parameter::health_regeneration_value, user, upgraded);
}

// The bonus is added like the others, so a technology that shortens the delay has to supply a
// negative amount: 5 with -1 gives 4.
float DataUnit::get_health_regeneration_delay(const ModelUser* user, bool upgraded) const {
    return health_regeneration_delay + _get_upgraded_parameter(Parameter::health_regeneration_delay, user, upgraded);
}

float DataUnit::get_aggr_radius(const ModelUser* user, bool upgraded) const {
    return aggr_radius + _get_upgraded_parameter(Parameter::aggr_radius, user, upgraded);
}

float DataUnit::get_attack_radius(const ModelUser* user, bool upgraded) const {
    return attack_radius + _get_upgraded_parameter(Parameter::attack_radius, user, upgraded);
}

float DataUnit::get_velocity(const ModelUser* user, bool upgraded) const {
    return velocity + _get_upgraded_parameter(Parameter::velocity, user, upgraded);
}

// The cost is whole in the record but a float here, because the technology's part may be a
// fraction. A negative part makes the unit cheaper: 100 with -10 gives 90.
float DataUnit::get_cost(const ModelUser* user, bool upgraded) const {
    return static_cast<float>(cost) + _get_upgraded_parameter(Parameter::cost, user, upgraded);
}

float DataUnit::get_damage(const ModelUser* user, bool upgraded) const {
    return damage + _get_upgraded_parameter(Parameter::damage, user, upgraded);
}

float DataUnit::get_damage_mass_radius(const ModelUser* user, bool upgraded) const {
    return damage_mass_radius + _get_upgraded_parameter(Parameter::damage_mass_radius, user, upgraded);
}

float DataUnit::get_armor(const ModelUser* user, bool upgraded) const {
    return armor + _get_upgraded_parameter(Parameter::armor, user, upgraded);
}

float DataUnit::get_shield(const ModelUser* user, bool upgraded) const {
    return shield + _get_upgraded_parameter(Parameter::shield, user, upgraded);
}

// The record's default is 1, so a bonus of 0.25 on an untouched record gives 1.25.
float DataUnit::get_capture_rate(const ModelUser* user, bool upgraded) const {
    return capture_rate + _get_upgraded_parameter(Parameter::capture_rate, user, upgraded);
}

float DataUnit::get_activate_shield_on_damaged_probability(const ModelUser* user, bool upgraded) const {
    return activate_shield_on_damaged_probability +
           _get_upgraded_parameter(Parameter::activate_shield_on_damaged_probability, user, upgraded);
}

// Has a parameter of its own, apart from the unit's own shield chance above, so a technology can
// raise one without the other. The shield amounts that go with both chances have no getter and
// stay as the record has them.
float DataUnit::get_activate_shield_to_all_on_damaged_probability(const ModelUser* user, bool upgraded) const {
    return activate_shield_to_all_on_damaged_probability +
           _get_upgraded_parameter(Parameter::activate_shield_to_all_on_damaged_probability, user, upgraded);
}

float DataUnit::get_dodge(const ModelUser* user, bool upgraded) const {
    return dodge + _get_upgraded_parameter(Parameter::dodge, user, upgraded);
}

float DataUnit::get_critical_damage(const ModelUser* user, bool upgraded) const {
    return critical_damage + _get_upgraded_parameter(Parameter::critical_damage, user, upgraded);
}

float DataUnit::get_attack_rate(const ModelUser* user, bool upgraded) const {
    return attack_rate + _get_upgraded_parameter(Parameter::attack_rate, user, upgraded);
}

// Only the record's part is doubled, while the technology's is added once: 1.5 in the record with
// a bonus of 0.5 gives 3.5, not 4.
float DataUnit::get_freezing(const ModelUser* user, bool upgraded) const {
    return 2 * freezing + _get_upgraded_parameter(Parameter::freezing, user, upgraded);
}

float DataUnit::get_damage_over_time(const ModelUser* user, bool upgraded) const {
    return 2 * damage_over_time + _get_upgraded_parameter(Parameter::damage_over_time, user, upgraded);
}

float DataUnit::get_damage_over_time_duration(const ModelUser* user, bool upgraded) const {
    return 2 * damage_over_time_duration +
           _get_upgraded_parameter(Parameter::damage_over_time_duration, user, upgraded);
}

float DataUnit::get_damage_ignore_shield(const ModelUser* user, bool upgraded) const {
    return 2 * damage_ignore_shield + _get_upgraded_parameter(Parameter::damage_ignore_shield, user, upgraded);
}

// Doubled, unlike `get_damage_mass_radius`, which takes its field once.
float DataUnit::get_damage_mass(const ModelUser* user, bool upgraded) const {
    return 2 * damage_mass + _get_upgraded_parameter(Parameter::damage_mass, user, upgraded);
}

// A record that leaves the field at its default of 5 yields 10 before any bonus.
float DataUnit::get_critical_damage_multiplier(const ModelUser* user, bool upgraded) const {
    return 2 * critical_damage_multiplier +
           _get_upgraded_parameter(Parameter::critical_damage_multiplier, user, upgraded);
}

float DataUnit::get_generate_energy_on_murder(const ModelUser* user, bool upgraded) const {
    return 2 * generate_energy_on_murder +
           _get_upgraded_parameter(Parameter::generate_energy_on_murder, user, upgraded);
}

float DataUnit::get_healing(const ModelUser* user, bool upgraded) const {
    return 2 * healing + _get_upgraded_parameter(Parameter::healing, user, upgraded);
}

float DataUnit::get_healing_mass(const ModelUser* user, bool upgraded) const {
    return 2 * healing_mass + _get_upgraded_parameter(Parameter::healing_mass, user, upgraded);
}

// There is no field behind this one, so it is zero for a caller that does not ask for upgrades.
float DataUnit::get_damage_on_desant_hero(const ModelUser* user, bool upgraded) const {
    return _get_upgraded_parameter(Parameter::damage_on_desant_hero, user, upgraded);
}

float DataUnit::get_shield_on_last_member_in_squad(const ModelUser* user, bool upgraded) const {
    return _get_upgraded_parameter(Parameter::shield_on_last_member_in_squad, user, upgraded);
}

float DataUnit::get_safe_jump(const ModelUser* user, bool upgraded) const {
    return _get_upgraded_parameter(Parameter::safe_jump, user, upgraded);
}

// The base is the map's entry for buildings; entries for other kinds play no part. The method is
// const, so the lookup cannot add a missing entry to the record.
float DataUnit::get_damage_building_multiplier(const ModelUser* user, bool upgraded) const {
    return value_or(damage_multiplier, UnitKind(UnitKind::building)) +
           _get_upgraded_parameter(Parameter::damage_building_multiplier, user, upgraded);
}

// Starts from the record's cost, so technologies that change the price do not change the refund.
// The cast drops the fraction: a cost of 15 gives 10.5 and returns 10.
int DataUnit::get_sell_cost() const {
    return static_cast<int>(static_cast<float>(cost) * kSellShare);
}

// The condition is tested before `user` is touched, which is what lets callers pass null when
// `upgraded` is false. With it true, `user` must be valid. The record passes itself along so that
// the answer can depend on the unit as well as on the parameter.
float DataUnit::_get_upgraded_parameter(Parameter parameter, const ModelUser* user, bool upgraded) const {
    return upgraded ? user->get_technology_upgraded_unit_parameter(parameter, this) : 0;
}

} // namespace zr
