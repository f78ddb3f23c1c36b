/*
 * Checks units, abilities, unit dictionaries and tutorials against rules on names, shown texts,
 * number ranges and references between records. checkUnits goes over the four maps and gives each
 * record a Subject with its map and key, to which the rules report. A failed rule does not stop
 * the ones after it, so a single record can produce several reports. Units of kind hero continue
 * with rules for their skills.
 */
#include "ContentCheck.h"

#include "model/DataStorage.h"

#include <algorithm>
#include <cctype>

namespace content {

namespace {

using namespace zr;
using Parameter = UpgradedTechnologyParameter;

/// Health travels between clients in 16 bits.
constexpr float kHealthLimit = 32768;

const DataStorage& data() {
    return DataStorage::shared();
}

/// Names of units and tutorials become element names in the settings file.
bool isElementName(const std::string& name) {
    // The casts to unsigned char matter, because the character functions are undefined for
    // negative values, as bytes above 127 can be. "hero_1" passes, "1_hero" and "hero-1" do not.
    return !name.empty() && std::isalpha(static_cast<unsigned char>(name[0])) &&
           std::ranges::all_of(name, [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; });
}

// A missing reference and a reference to a record with an empty name both count as no text.
bool isNamed(const DataLocale* text) {
    return text && !text->name.empty();
}

// Serves the passive skill and the active ones alike. Reports go under the hero's key and do not
// tell which skill is meant.
void checkSkillLook(const Subject& hero, const DataSkill& skill) {
    const DataSkillVisual& look = skill.visual;
    hero.require(!look.icon_heroroom.empty() && isNamed(look.locale_name) && isNamed(look.locale_desc) &&
                     isNamed(look.locale_desc_1) && isNamed(look.locale_desc_2),
                 "a skill needs an icon and four texts");
    const int levels = game_params().max_level_of_hero;
    // The list may be longer than the number of levels but not shorter.
    for (const auto& [parameter, additions] : skill.upgraded_parameters)
        hero.require(std::ssize(additions) >= levels, "a skill's " + parameter.str() + " must cover every level");
}

void checkHero(const Subject& hero, const DataUnit& unit) {
    hero.require(unit.active_skills.size() == 2, "a hero needs two active skills");
    checkSkillLook(hero, unit.passive_skills);
    for (const DataSkillActive& skill : unit.active_skills) {
        checkSkillLook(hero, skill);
        const float shot = skill.attack_shoot_prepare;
        // A shot at 0.5 with an attack_rate of 1 and a duration of 3 passes. With an attack_rate
        // of 0.5 it fails, since both limits are exclusive.
        hero.require(0 < shot && shot < skill.get_parameter(Parameter::attack_rate, 0) && shot < skill.duration,
                     "a skill's shot must fall within its attack_rate and its duration");
        hero.require(skill.cooldown > skill.duration, "a skill's cooldown must outlast it");
    }
}

void checkUnit(const Subject& subject, const DataUnit& unit) {
    subject.require(isElementName(unit.name), "the name must be a plain word");
    subject.require(isNamed(unit.visual.locale_name), "needs a shown name");
    // The limit applies to the health after the veteran increase: 30000 would fit by itself, but
    // times 1.2 it is 36000 and is reported.
    subject.require(unit.health > 0 && unit.health * unit.veteran_health_increase < kHealthLimit,
                    "health is out of range");
    // This rule and several below read as "does not apply, or holds". A unit without damage may
    // have any shot timing.
    subject.require(unit.damage == 0 || (0 < unit.attack_shoot_prepare && unit.attack_shoot_prepare < unit.attack_rate),
                    "needs 0 < attack_shoot_prepare < attack_rate");
    subject.require(unit.blind_radius <= unit.attack_radius, "is blind beyond its reach");
    subject.require(unit.capture_rate > 0, "would stop its whole side from capturing");
    subject.require(unit.health_regeneration_value == 0 || unit.health_regeneration_delay > 0,
                    "regenerates under fire");
    subject.require(unit.kind != UnitKind::squad || unit.leadership == 0 || unit.recruite_time > 0,
                    "needs a recruite_time");
    subject.require(unit.dependence_to_build.empty() || data().units.contains(unit.dependence_to_build),
                    "depends on an unknown unit");
    // An empty table gives 0 == 0 and one with buildings alone 1 == 1. A further row for heroes
    // gives 2 != 1 and is reported.
    subject.require(unit.damage_multiplier.size() == unit.damage_multiplier.count(UnitKind::building),
                    "only the damage multiplier for buildings is read");
    if (unit.kind == UnitKind::hero)
        checkHero(subject, unit);
}

void checkAbility(const Subject& subject, const DataAbility& ability) {
    // Comparing the two conditions catches both errors: the flag on a named ability, and the name
    // "empty" without the flag.
    subject.require(ability.empty == (ability.name == "empty"), "only the placeholder is empty");
    // The placeholder needs no unit, cooldown or text, so the remaining rules would report it
    // wrongly.
    if (ability.empty)
        return;
    subject.require(data().units.contains(ability.name), "needs a unit of the same name");
    subject.require(ability.cooldown > 0, "needs a cooldown");
    subject.require(ability.unit_kind != UnitKind::hero && ability.unit_kind != UnitKind::building,
                    "must be a squad, a turret or other");
    subject.require(isNamed(ability.visual.locale_name), "needs a shown name");
}

void checkDictionary(const Subject& subject, const DataUnitsDictionary& dictionary) {
    // Together with the next loop this demands that units and files match name for name, with none
    // left over on either side.
    for (const auto& [name, unit] : data().units)
        subject.require(dictionary.unit_xml.contains(name), "has no file for " + name);
    for (const auto& [name, path] : dictionary.unit_xml)
        subject.require(data().units.contains(name), "unknown unit " + name);
    subject.require(dictionary.menu_buy_unit.contains("turret"), "needs the menu 'turret'");
    for (const auto& [kind, menu] : dictionary.menu_buy_unit) {
        for (const std::string& name : menu.units)
            subject.require(data().units.contains(name), "offers the unknown unit " + name);
    }
}

} // namespace

void checkUnits(Problems& problems) {
    for (const auto& [key, unit] : data().units)
        checkUnit({problems, "units", key}, unit);
    for (const auto& [key, ability] : data().abilities)
        checkAbility({problems, "abilities", key}, ability);
    for (const auto& [key, dictionary] : data().units_dictionaries)
        checkDictionary({problems, "units_dictionaries", key}, dictionary);
    for (const auto& [key, tutorial] : data().tutorials)
        Subject(problems, "tutorials", key).require(isElementName(key), "the name must be a plain word");
}

} // namespace content
