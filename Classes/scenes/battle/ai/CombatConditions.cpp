/*
 * Judges how the fight stands: attacks under way, the hero, the health of the camps and strikes
 * about to land. Each condition is first configured by key and value through set(), which leaves
 * keys it does not know to the base class, and is then tested with isMet(). Two of them also keep
 * what the test found, and actions read it through the getters, so isMet() has to run before those
 * are used.
 */
#include "scenes/battle/ai/CombatConditions.h"

#include "core/runtime/Exception.h"
#include "scenes/battle/UnitParametersCache.h"
#include "scenes/battle/ai/AiQueries.h"
#include "scenes/battle/components/ComponentAttack.h"
#include "scenes/battle/components/TargetInfo.h"
#include "scenes/battle/viewes/Camp.h"

namespace {

using Parameter = UnitParametersCache::Parameter;

float parameterOf(const Unit& unit, Parameter parameter) {
    return UnitParametersCache::shared().get(ai::kSide, unit.getData(), parameter);
}

/// Null in the training camp.
const HeroInfo* heroOf(const BattleController& battle) {
    const auto& heroes = battle.getModel()._heroes;
    return heroes.contains(ai::kSide) ? &heroes.at(ai::kSide) : nullptr;
}

// A side without camps adds nothing and comes out as 0.
float campHealth(const BattleController& battle, Side side) {
    float health = 0;
    for (const auto& camp : battle.getModel()._camps)
        health += camp->getSide() == side ? camp->getComponentHealth()->getCurrentHealth() : 0;
    return health;
}

bool isPlayersStrike(const Unit& unit) {
    return unit.getSide() == Side::player &&
           (ai::isNamed(unit, "ability_dynamite") || ai::isNamed(unit, "ability_airstrike") ||
            ai::isNamed(unit, "ability_helicopter"));
}

} // namespace

void AiConditionUnderAttack::set(const std::string& key, const std::string& value) {
    if (key == "unit")
        _unitName = value;
    else if (key == "when")
        _state = value;
    else
        AiCondition::set(key, value);
}

// Forgets the previous result first, so a failed test leaves no old unit pointers behind. A later
// match replaces the target and attacker, while the squads of all matches pile up.
bool AiConditionUnderAttack::isMet(BattleController& battle) {
    _target = _attacker = nullptr;
    _squads.clear();
    for (Unit* attacker : ai::unitsThat(
             battle, [](const Unit& unit) { return unit.getSide() != ai::kSide && unit.getComponentAttack(); })) {
        Unit* target = attacker->getComponentAttack()->getTargetUnit();
        if (target && ai::isNamed(*target, _unitName) && target->getSide() == _side && ai::isInState(*target, _state)) {
            _target = target;
            _attacker = attacker;
            _squads.insert(target->getSquadId());
        }
    }
    return _target != nullptr;
}

// A wait equal to the delay is enough: with a delay of 30, the test passes at 30 but not at 29.
bool AiConditionHeroCanComeRessuct::isMet(BattleController& battle) {
    const HeroInfo* hero = heroOf(battle);
    return hero && !hero->getUnit() && hero->timeWithoutHero >= hero->resurrectionDelay;
}

void AiConditionHeroCanActivateSkill::set(const std::string& key, const std::string& value) {
    if (key != "index")
        return AiCondition::set(key, value);
    _skillIndex = strTo<int>(value);
    ASSERT(_skillIndex >= 0 && _skillIndex <= 2);
}

// The hero must be on the field, since the position and the parameters below are taken from its
// unit.
bool AiConditionHeroCanActivateSkill::isMet(BattleController& battle) {
    const HeroInfo* info = heroOf(battle);
    if (!info || !info->getUnit() || info->getCurrentSkillState(_skillIndex) != HeroInfo::ready)
        return false;
    const Unit& hero = *info->getUnit();
    float reach = parameterOf(hero, Parameter::attack_radius);
    // A hero with no attack radius is measured by the radius of its mass damage instead.
    if (reach == 0)
        reach = parameterOf(hero, Parameter::damage_mass_radius);
    std::vector<TargetInfo> inReach, inSight;
    battle.getTargetsInRadius(hero.getPosition(), hero.getData()->blind_radius, reach, reach, inReach, inSight,
                              ai::kSide, false);
    // Targets that are only in sight do not count.
    return !inReach.empty();
}

// Both comparisons are strict. Camps at 500 against 400 with 119 seconds left meet it; equal
// health, or exactly 120 seconds, does not.
bool AiConditionWillDefeat::isMet(BattleController& battle) {
    constexpr float kEndgameSeconds = 120;
    return campHealth(battle, Side::player) > campHealth(battle, ai::kSide) && battle.getLeftTime() < kEndgameSeconds;
}

// Only the first strike in the unit list is considered. Without one, the centre and radius keep
// their earlier values, so they describe a strike only after the test has succeeded.
bool AiConditionWillDamaged::isMet(BattleController& battle) {
    _squads.clear();
    const std::vector<Unit*> strikes = ai::unitsThat(battle, isPlayersStrike);
    if (strikes.empty())
        return false;
    _center = strikes.front()->getPosition();
    _radius = parameterOf(*strikes.front(), Parameter::attack_radius);
    // The leader decides side and controller, but the distance is taken from the position of the
    // squad, and one exactly on the edge is left out.
    _squads = ai::squadsLedBy(battle, [&](const Unit& leader) {
        return leader.getSide() == ai::kSide && leader.getComponentController() &&
               battle.getSquadPosition(leader.getSquadId()).distance(_center) < _radius;
    });
    return !_squads.empty();
}
