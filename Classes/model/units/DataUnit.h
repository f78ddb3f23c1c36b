/*
 * Holds the game data's record of a unit and the getters through which its numbers are read. The
 * fields are the raw values; a getter combines one with the technologies of the player it is
 * given, so the record itself holds nothing about any player. Reading a field directly skips both
 * the upgrades and the doubling that some getters apply, so code that wants the effective number
 * has to go through the getter. Fields without a getter, such as `blind_radius`, are used as they
 * stand.
 */
#pragma once

#include "model/skills/DataSkill.h"
#include "model/units/UnitKind.h"

namespace zr {

// A forward declaration is enough, since this header only passes pointers to it.
class ModelUser;

// What the player sees of a unit, kept apart from the numbers of the battle. DataUnit holds it by
// value, so it lives and is copied with its record.
class DataUnitVisual : public Object {
public:
    // Null until it is set, as is the description below, so a reader must allow for a record
    // without texts.
    const DataLocale* locale_name = nullptr;
    const DataLocale* locale_desc = nullptr;
    std::string icon_big;
    std::string icon_heroroom;
    bool selector_market_is_big = false;

    ZR_CLASS(DataUnitVisual, Object, locale_name, locale_desc, icon_big, icon_heroroom, selector_market_is_big);
};

/// One kind of squad, turret, hero or building. docs/game-data.md gives the numbers' meanings.
class DataUnit : public Object {
public:
    std::string name;
    UnitKind kind;
    int squad_count = 1;
    int leadership = 0;
    // Whole here, while `get_cost` returns a float because a technology may add a fraction.
    int cost = 0;
    bool unique = false;
    float health = 0;
    float damage = 0;
    float velocity = 0;
    float aggr_radius = 0;
    float attack_radius = 0;
    float blind_radius = 0;
    float attack_rate = 0;
    float attack_shoot_prepare = 0;
    // Read once by its getter, although `damage_mass` below is doubled.
    float damage_mass_radius = 0;
    float armor = 0;
    float shield = 0;
    float activate_shield_on_damaged_probability = 0;
    // Has no getter, so no technology raises it here; only the probability above can be upgraded.
    // The same holds for the pair that follows.
    float activate_shield_on_damaged_shield_value = 0;
    float activate_shield_to_all_on_damaged_probability = 0;
    float activate_shield_to_all_on_damaged_value = 0;
    float dodge = 0;
    float critical_damage = 0;
    // Its getter doubles it, so this default counts as 10.
    float critical_damage_multiplier = 5;
    // Write half of the wanted value: 1.5 here comes out of the getter as 3. The fields from here
    // to `healing_mass` follow the same rule.
    float freezing = 0;
    float damage_over_time = 0;
    float damage_over_time_duration = 0;
    float damage_ignore_shield = 0;
    float damage_mass = 0;
    float generate_energy_on_murder = 0;
    float healing = 0;
    float healing_mass = 0;
    // One rather than zero, so a record that leaves it out still captures, and bonuses add to 1.
    float capture_rate = 1;
    // Keyed by unit kind. `get_damage_building_multiplier` reads the entry for buildings; the
    // others have no getter here.
    std::map<UnitKind, float> damage_multiplier;
    float health_regeneration_value = 0;
    float health_regeneration_delay = 0;
    float squad_member_resurrect_frequence = 0;
    float phisical_radius = 10;
    std::vector<DataSkillActive> active_skills;
    // A single object in spite of the plural name, unlike the list of active skills above.
    DataSkill passive_skills;
    int shoot_count = 1;
    // Kept whole, but its getter returns a float like the other getters.
    int veteran_exp = 3;
    float veteran_health_increase = 1.2f;
    float veteran_damage_increase = 1.5f;
    float generate_energy_frequence = 5;
    float generate_energy_count = 10;
    float recruite_time = 0;
    std::string dependence_to_build;
    DataUnitVisual visual;

    // The record's value, plus what the player's technologies add when `upgraded`. Only then is `user` needed.
    float get_health(const ModelUser* user, bool upgraded) const;
    float get_health_regeneration_value(const ModelUser* user, bool upgraded) const;
    float get_health_regeneration_delay(const ModelUser* user, bool upgraded) const;
    float get_aggr_radius(const ModelUser* user, bool upgraded) const;
    float get_attack_radius(const ModelUser* user, bool upgraded) const;
    float get_velocity(const ModelUser* user, bool upgraded) const;
    float get_cost(const ModelUser* user, bool upgraded) const;
    float get_damage(const ModelUser* user, bool upgraded) const;
    // Its base is an entry of `damage_multiplier`, not a field of its own.
    float get_damage_building_multiplier(const ModelUser* user, bool upgraded) const;
    float get_damage_mass_radius(const ModelUser* user, bool upgraded) const;
    float get_armor(const ModelUser* user, bool upgraded) const;
    float get_shield(const ModelUser* user, bool upgraded) const;
    float get_capture_rate(const ModelUser* user, bool upgraded) const;
    float get_activate_shield_on_damaged_probability(const ModelUser* user, bool upgraded) const;
    float get_activate_shield_to_all_on_damaged_probability(const ModelUser* user, bool upgraded) const;
    float get_dodge(const ModelUser* user, bool upgraded) const;
    float get_critical_damage(const ModelUser* user, bool upgraded) const;
    float get_attack_rate(const ModelUser* user, bool upgraded) const;

    // These count the record's value twice; the game data relies on it and holds halves.
    float get_freezing(const ModelUser* user, bool upgraded) const;
    float get_damage_over_time(const ModelUser* user, bool upgraded) const;
    float get_damage_over_time_duration(const ModelUser* user, bool upgraded) const;
    float get_damage_ignore_shield(const ModelUser* user, bool upgraded) const;
    float get_damage_mass(const ModelUser* user, bool upgraded) const;
    float get_critical_damage_multiplier(const ModelUser* user, bool upgraded) const;
    float get_generate_energy_on_murder(const ModelUser* user, bool upgraded) const;
    float get_healing(const ModelUser* user, bool upgraded) const;
    float get_healing_mass(const ModelUser* user, bool upgraded) const;

    // Only technologies give these.
    float get_damage_on_desant_hero(const ModelUser* user, bool upgraded) const;
    float get_shield_on_last_member_in_squad(const ModelUser* user, bool upgraded) const;
    float get_safe_jump(const ModelUser* user, bool upgraded) const;

    // No technology changes these.
    float get_veteran_exp(const ModelUser*, bool) const { return static_cast<float>(veteran_exp); }
    // Takes the same arguments as the upgradable getters, so all can be called alike, and ignores
    // them; null is fine for the user.
    float get_veteran_health_increase(const ModelUser*, bool) const { return veteran_health_increase; }
    float get_veteran_damage_increase(const ModelUser*, bool) const { return veteran_damage_increase; }

    // Takes no user: the refund depends on the record's cost alone.
    int get_sell_cost() const;

    // Repeats a field's name as text, so a rename of the field has to be made here by hand.
    static constexpr const char* kAlwaysWritten = "veteran_health_increase";
    // The fields are listed by name, so a new one has to be added here as well as declared above.
    ZR_CLASS(DataUnit, Object, name, kind, squad_count, leadership, cost, unique, health, damage, velocity, aggr_radius,
             attack_radius, blind_radius, attack_rate, attack_shoot_prepare, damage_mass_radius, armor, shield,
             activate_shield_on_damaged_probability, activate_shield_on_damaged_shield_value,
             activate_shield_to_all_on_damaged_probability, activate_shield_to_all_on_damaged_value, dodge,
             critical_damage, critical_damage_multiplier, freezing, damage_over_time, damage_over_time_duration,
             damage_ignore_shield, damage_mass, generate_energy_on_murder, healing, healing_mass, capture_rate,
             damage_multiplier, health_regeneration_value, health_regeneration_delay, squad_member_resurrect_frequence,
             phisical_radius, active_skills, passive_skills, shoot_count, veteran_exp, veteran_health_increase,
             veteran_damage_increase, generate_energy_frequence, generate_energy_count, recruite_time,
             dependence_to_build, visual);

private:
    // The technologies' part alone, zero when `upgraded` is false; the getters add it to their
    // base.
    float _get_upgraded_parameter(UpgradedTechnologyParameter parameter, const ModelUser* user, bool upgraded) const;
};

} // namespace zr
