/*
 * Carries out the steps of an AI trigger that ask the battle for a unit, a turret, an ability, a
 * hero's return or a hero's skill, on behalf of `ai::kSide`. Names from the script arrive through
 * `set`; the informed actions also draw names, places or a skill index from the trigger's
 * conditions through `visit`. What they learn stays in the action's fields between runs. The
 * outcome is a request to the `BattleController`, and where a needed slot, barracks or target is
 * absent, no request is sent.
 */
#include "scenes/battle/ai/SpendingActions.h"

#include "core/runtime/Exception.h"
#include "core/runtime/Geometry.h"
#include "core/runtime/Random.h"
#include "model/DataStorage.h"
#include "scenes/battle/ai/AiQueries.h"
#include "scenes/battle/ai/CombatConditions.h"
#include "scenes/battle/ai/EconomyConditions.h"
#include "scenes/battle/controllers/BattleRecords.h"
#include "scenes/battle/viewes/Camp.h"
#include "scenes/battle/viewes/TurretSlotView.h"

using engine::Vec2;

void AiActionRecruiteUnit::set(const std::string& key, const std::string& value) {
    if (key != "unit")
        ASSERT(0);
    _unitName = value;
}

// A visited "can" overwrites the name from "unit"; of several, the last one visited stays.
void AiActionRecruiteUnit::visit(const AiConditionCan& condition) {
    _unitName = condition.getValue();
}

// A price that equals what is left still passes: a leadership of 3 with 3 points free goes on to
// the search for a barracks.
void AiActionRecruiteUnit::act() {
    const zr::DataUnit* record = unitRecord(_unitName);
    const BattleModel& model = battle().getModel();
    // The request itself checks neither.
    if (record->leadership > model.getFreeLeadershipPoints(ai::kSide) ||
        battle().getCostSquad(record, ai::kSide) > model.getEnergy(ai::kSide))
        return;
    if (Unit* barracks = ai::findBarracksFor(battle(), _unitName))
        battle().requestRecruitUnit(ai::kSide, barracks, _unitName);
}

void AiActionBuildTurret::set(const std::string& key, const std::string& value) {
    if (key != "turret")
        ASSERT(0);
    _turretName = value;
}

void AiActionBuildTurret::execute(BattleController& battle, const AiConditions&) {
    const auto& slots = battle.getModel()._turretSlots;
    // Searching from the back gives the last slot that is on this side and empty: of free, free,
    // occupied it takes the second.
    const auto slot = std::find_if(slots.rbegin(), slots.rend(),
                                   [](const auto& each) { return each->getSide() == ai::kSide && !each->getUnit(); });
    if (slot != slots.rend())
        battle.requestBuildUnit(slot->get(), _turretName);
}

void AiActionUseAbility::set(const std::string& key, const std::string& value) {
    if (key != "ability")
        ASSERT(0);
    _name = value;
}

void AiActionUseAbility::visit(const AiConditionAbility& condition) {
    if (_name == "any")
        _name = condition.getAbilityName();
}

void AiActionUseAbility::visit(const AiConditionUnderAttack& condition) {
    // Both kinds of placement share one signature so that a table can choose between them. `at`
    // throws for a name that is not listed, so "any" must have been replaced before this condition
    // is visited.
    static const std::map<std::string, Vec2 (*)(Vec2, Vec2)> placements = {
        {"ability_dynamite", damage_by_area}, {"ability_helicopter", damage_by_area},
        {"ability_mine", damage_by_area},     {"ability_airstrike", damage_by_area},
        {"ability_desant", defense_point},    {"ability_soundgun", defense_point},
        {"ability_turret", defense_point},
    };
    if (condition.getTarget())
        createAbility(
            placements.at(_name)(condition.getAttacker()->getPosition(), condition.getTarget()->getPosition()));
}

Vec2 AiActionUseAbility::damage_by_area(Vec2 attacker, Vec2) {
    constexpr float kScatter = 50;
    return getRandPointInPlace(attacker, kScatter);
}

// With the target at (0, 0), the attacker at (100, 0) and a draw of 0.5, the factor is 1.25 and
// the point is (125, 0).
Vec2 AiActionUseAbility::defense_point(Vec2 attacker, Vec2 target) {
    // From a quarter of the way to the attacker to well behind it.
    return target.lerp(attacker, 0.25f + 2 * Random::unit());
}

void AiActionUseAbility::createAbility(Vec2 point) {
    battle().requestCreateAbility(ai::kSide, zr::DataStorage::shared().get<zr::DataAbility>(_name), point);
}

void AiActionRessurectHero::execute(BattleController& battle, const AiConditions&) {
    constexpr float kDistanceFromCamp = 200;
    Vec2 home;
    // If the side has several camps, the last one counts.
    for (const auto& camp : battle.getModel()._camps) {
        if (camp->getSide() == ai::kSide)
            home = camp->getPosition();
    }
    battle.requestRessurectHero(ai::kSide, battle.findFreePointAround(home, kDistanceFromCamp));
}

// The request goes out during the visit itself, so each condition visited sends one of its own.
void AiActionHeroUseSkill::visit(const AiConditionHeroCanActivateSkill& condition) {
    battle().requestHeroUseSkill(battle().getModel()._heroes.at(ai::kSide).getUnit(), condition.getSkillIndex());
}
