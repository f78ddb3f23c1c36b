#include "support/battle/ScriptedPlayer.h"

#include "scenes/battle/ai/AiQueries.h"
#include "scenes/battle/components/ComponentBarracks.h"
#include "scenes/battle/controllers/BattleRecords.h"
#include "scenes/battle/viewes/Camp.h"

#include <algorithm>

namespace support {

namespace {

constexpr Side kSide = Side::player;
constexpr std::size_t kSquadsInWave = 4;
constexpr float kLandingDistance = 200;

void recruit(BattleController& battle, const std::string& name) {
    const BattleModel& model = battle.getModel();
    const zr::DataUnit* record = unitRecord(name);
    if (battle.getCostSquad(record, kSide) > model.getEnergy(kSide) ||
        record->leadership > model.getFreeLeadershipPoints(kSide))
        return;
    const auto idleBarracks = ai::unitsThat(battle, [&](const Unit& unit) {
        return unit.getSide() == kSide && unit.findComponent<ComponentBarracks>() &&
               !model._recruitTimers.contains(unit.getID());
    });
    if (!idleBarracks.empty())
        battle.requestRecruitUnit(kSide, idleBarracks.front(), name);
}

void useHero(BattleController& battle) {
    const BattleModel& model = battle.getModel();
    if (!model._heroes.contains(kSide))
        return;
    if (const Unit* hero = model._heroes.at(kSide).getUnit()) {
        for (const int skill : {0, 1}) {
            if (ai::isInState(*hero, "attacking"))
                battle.requestHeroUseSkill(hero, skill);
        }
    } else if (model._heroes.at(kSide).timeWithoutHero >= model._heroes.at(kSide).resurrectionDelay) {
        battle.requestRessurectHero(kSide,
                                    battle.findFreePointAround(model.getCamp(kSide)->getPosition(), kLandingDistance));
    }
}

void march(BattleController& battle) {
    const auto isOwn = [](const Unit& leader) {
        return leader.getSide() == kSide && ai::isFighter(leader) && leader.getComponentMove();
    };
    const ai::SquadIds army = ai::squadsLedBy(battle, isOwn);
    const bool gathered = battle.getModel().getFreeLeadershipPoints(kSide) == 0 || army.size() >= kSquadsInWave;
    if (army.empty() || !gathered)
        return;
    const engine::Vec2 front = battle.getSquadPosition(*army.begin());
    const auto enemies = ai::unitsThat(battle, [](const Unit& unit) {
        return unit.getSide() == Side::opponent && unit.hasHealthLeft() &&
               (ai::isFighter(unit) || ai::isNamed(unit, "camp"));
    });
    const auto nearest =
        std::ranges::min_element(enemies, {}, [&](const Unit* enemy) { return enemy->getPosition().distance(front); });
    const auto unengaged = ai::squadsLedBy(
        battle, [&](const Unit& leader) { return isOwn(leader) && !ai::isInState(leader, "attacking"); });
    if (nearest != enemies.end() && !unengaged.empty())
        battle.requestMoveSquads(unengaged, (*nearest)->getPosition());
}

} // namespace

void playOneMove(BattleController& battle) {
    if (battle.getModel()._finished)
        return;
    recruit(battle, "soldier_gunner");
    useHero(battle);
    march(battle);
}

} // namespace support
