#pragma once

#include "model/framework/Enumeration.h"

namespace zr {

/// What technologies and skills raise. From `energy_increase` on they belong to the player and not to a unit.
ZR_ENUMERATION(UpgradedTechnologyParameter, health, health_regeneration_value, health_regeneration_delay, aggr_radius,
               attack_radius, cost, damage, damage_building_multiplier, damage_over_time, damage_over_time_duration,
               damage_ignore_shield, damage_mass, damage_mass_radius, armor, shield, shield_on_last_member_in_squad,
               damage_on_desant_hero, veteran_exp, veteran_health_increase, veteran_damage_increase, velocity,
               capture_rate, activate_shield_on_damaged_probability, activate_shield_to_all_on_damaged_probability,
               dodge, critical_damage, critical_damage_multiplier, attack_rate, freezing, generate_energy_on_murder,
               healing, healing_mass, safe_jump, energy_increase, chest_normal_weight_increase,
               chest_rare_weight_increase, chest_epic_weight_increase, free_first_turret, free_first_squad,
               hero_ressurection_delay, max);

} // namespace zr
