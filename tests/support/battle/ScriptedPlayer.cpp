/*
 * Plays the player's side of a battle by issuing requests to the controller, in two styles. The
 * eager one runs the same steps on each call and keeps no state; the newcomer counts its calls
 * down, then draws orders from a weighted table until one reports that it was given. Both read
 * squads, enemies and energy afresh each time, so no unit is remembered from one call to the next.
 * The random generator belongs to the newcomer and is lent to each order, so the sequence of draws
 * is part of its behaviour.
 */
#include "support/battle/ScriptedPlayer.h"

#include "app/client/Model.h"
#include "model/abilities/SystemAbilities.h"
#include "model/player/ModelUser.h"
#include "scenes/battle/BattleInterface.h"
#include "scenes/battle/ai/AiQueries.h"
#include "scenes/battle/components/ComponentBarracks.h"
#include "scenes/battle/components/ComponentCaptured.h"
#include "scenes/battle/controllers/BattleRecords.h"
#include "scenes/battle/viewes/Camp.h"
#include "scenes/battle/viewes/TurretSlotView.h"

#include <algorithm>
#include <array>

namespace support {

namespace {

// The enemy queries name `Side::opponent` outright, so changing this alone would turn the player
// against its own units.
constexpr Side kSide = Side::player;

// What both players do.

/// Answers whether it asked.
bool recruit(BattleController& battle, const std::string& name) {
    const BattleModel& model = battle.getModel();
    const zr::DataUnit* record = unitRecord(name);
    // A price that takes the last of the energy or leadership still passes: with 50 energy a squad
    // at 50 is asked for, one at 51 is not.
    if (battle.getCostSquad(record, kSide) > model.getEnergy(kSide) ||
        record->leadership > model.getFreeLeadershipPoints(kSide))
        return false;
    // A barracks with an entry in `_recruitTimers` is busy. One call gives work to one idle
    // barracks, however many there are.
    const auto idleBarracks = ai::unitsThat(battle, [&](const Unit& unit) {
        return unit.getSide() == kSide && unit.findComponent<ComponentBarracks>() &&
               !model._recruitTimers.contains(unit.getID());
    });
    if (idleBarracks.empty())
        return false;
    battle.requestRecruitUnit(kSide, idleBarracks.front(), name);
    return true;
}

// The test for a move component matters because the squads found this way are given move orders.
bool isOwnFighter(const Unit& leader) {
    return leader.getSide() == kSide && ai::isFighter(leader) && leader.getComponentMove();
}

// A test passed in replaces the default instead of adding to it, so callers with a narrower one
// must repeat `isOwnFighter` themselves.
ai::SquadIds ownSquads(const BattleController& battle, const ai::UnitTest& test = isOwnFighter) {
    return ai::squadsLedBy(battle, test);
}

/// The enemy's soldiers and camp, nearest first to the point; turrets are left for the soldiers' own aim.
std::vector<Unit*> enemiesNearestTo(const BattleController& battle, engine::Vec2 point) {
    // The camp is in the list as long as it has health, so a list that isn't empty doesn't mean
    // soldiers are about. Callers that want only soldiers check the first entry with `isFighter`.
    auto enemies = ai::unitsThat(battle, [](const Unit& unit) {
        return unit.getSide() == Side::opponent && unit.hasHealthLeft() &&
               (ai::isFighter(unit) || ai::isNamed(unit, "camp"));
    });
    std::ranges::sort(enemies, {}, [&](const Unit* enemy) { return enemy->getPosition().distance(point); });
    return enemies;
}

// The eager player.

constexpr std::size_t kSquadsInWave = 4;
constexpr float kLandingDistance = 200;

void useHero(BattleController& battle) {
    const BattleModel& model = battle.getModel();
    if (!model._heroes.contains(kSide))
        return;
    // Without a unit the hero is off the field, and the other branch asks for its return once the
    // wait has reached `resurrectionDelay`.
    if (const Unit* hero = model._heroes.at(kSide).getUnit()) {
        for (const int skill : {0, 1}) {
            // Asked again before each skill, so the second is not requested if the first took the
            // hero out of this state.
            if (ai::isInState(*hero, "attacking"))
                battle.requestHeroUseSkill(hero, skill);
        }
    } else if (model._heroes.at(kSide).timeWithoutHero >= model._heroes.at(kSide).resurrectionDelay) {
        battle.requestRessurectHero(kSide,
                                    battle.findFreePointAround(model.getCamp(kSide)->getPosition(), kLandingDistance));
    }
}

void march(BattleController& battle) {
    const ai::SquadIds army = ownSquads(battle);
    // Three squads with leadership to spare wait for a fourth; three squads with none left go,
    // since no more can be recruited. Losses that free leadership can therefore halt new orders
    // until the wave is full again.
    const bool gathered = battle.getModel().getFreeLeadershipPoints(kSide) == 0 || army.size() >= kSquadsInWave;
    if (army.empty() || !gathered)
        return;
    // The whole army heads for the enemy nearest to its first squad, which exists because an empty
    // army has returned above.
    const auto enemies = enemiesNearestTo(battle, battle.getSquadPosition(*army.begin()));
    // Squads that are already attacking are left out, so the march order doesn't call them away
    // from their fight.
    const auto unengaged = ownSquads(
        battle, [](const Unit& leader) { return isOwnFighter(leader) && !ai::isInState(leader, "attacking"); });
    if (!enemies.empty() && !unengaged.empty())
        battle.requestMoveSquads(unengaged, enemies.front()->getPosition());
}

// The newcomer. Each order answers whether it could be given.

using Draws = std::mt19937;

/// One squad in this many is of breakers, the rest gunners: the two squads that the training offers.
constexpr int kOneBreakerIn = 3;
/// How near the camp an enemy must come before the newcomer notices it, and how near its army before it drops an
/// ability on it: about what a screen shows around them.
constexpr float kWatchedAroundCamp = 1000;
constexpr float kWatchedAroundArmy = 700;
/// A point with one of its squads this near is left to that squad.
constexpr float kOnPoint = 250;
constexpr std::size_t kSquadsToAttackWith = 3;
constexpr const char* kGun = "turret_gun";

engine::Vec2 ownCamp(const BattleController& battle) {
    return battle.getModel().getCamp(kSide)->getPosition();
}

/// The squads that a double tap on this one selects, itself included.
ai::SquadIds groupAround(const BattleController& battle, int squad) {
    const engine::Vec2 tapped = battle.getSquadPosition(squad);
    ai::SquadIds group = ownSquads(battle);
    // The tapped squad is at distance 0 from itself and so stays, as does one exactly at the
    // reach.
    std::erase_if(group, [&](int each) {
        return battle.getSquadPosition(each).distance(tapped) > BattleInterface::kDoubleTapReach;
    });
    return group;
}

int squadNearestTo(const BattleController& battle, const ai::SquadIds& squads, engine::Vec2 point) {
    // The result is dereferenced unchecked, so `squads` must not be empty; each caller tests that
    // first.
    return *std::ranges::min_element(squads, {},
                                     [&](int squad) { return battle.getSquadPosition(squad).distance(point); });
}

bool recruitSquad(BattleController& battle, Draws& draws) {
    // Drawn before the price is known: the generator moves on even when nothing is recruited, and
    // a breaker that costs too much is not swapped for a gunner.
    const bool breaker = std::uniform_int_distribution(1, kOneBreakerIn)(draws) == 1;
    return recruit(battle, breaker ? "soldier_melee" : "soldier_gunner");
}

bool defendCamp(BattleController& battle, Draws&) {
    const auto enemies = enemiesNearestTo(battle, ownCamp(battle));
    const ai::SquadIds army = ownSquads(battle);
    // The emptiness tests must come first, as `front()` needs an entry. If the enemy camp is the
    // nearest, no soldier is closer and there is nothing to answer. A soldier at 900 is met, one
    // at 1001 is ignored.
    if (enemies.empty() || army.empty() || !ai::isFighter(*enemies.front()) ||
        enemies.front()->getPosition().distance(ownCamp(battle)) > kWatchedAroundCamp)
        return false;
    const engine::Vec2 intruder = enemies.front()->getPosition();
    // Only the group around the squad closest to the intruder goes; the rest of the army stays
    // where it is.
    battle.requestMoveSquads(groupAround(battle, squadNearestTo(battle, army, intruder)), intruder);
    return true;
}

bool takePoint(BattleController& battle, Draws&) {
    const ai::SquadIds idle =
        ownSquads(battle, [](const Unit& leader) { return isOwnFighter(leader) && ai::isInState(leader, "idle"); });
    // Points held by anyone but this side count. One stays a candidate while a squad is still on
    // its way, so a later order may send a second squad there.
    auto points = ai::unitsThat(battle, [&](const Unit& unit) {
        return unit.getComponentCaptured() && unit.getComponentCaptured()->getCapturedSide() != kSide &&
               battle.getUnitsInRadius(unit.getPosition(), kOnPoint, kSide).empty();
    });
    if (idle.empty() || points.empty())
        return false;
    // The point is chosen first, by its distance to the own camp, and then the idle squad closest
    // to that point.
    const Unit* point = *std::ranges::min_element(
        points, {}, [&](const Unit* each) { return each->getPosition().distance(ownCamp(battle)); });
    battle.requestMoveSquad(squadNearestTo(battle, idle, point->getPosition()), point->getPosition());
    return true;
}

bool attack(BattleController& battle, Draws& draws) {
    const ai::SquadIds army = ownSquads(battle);
    if (army.size() < kSquadsToAttackWith)
        return false;
    // The distribution includes both ends, hence the - 1: five squads give 0 to 4, and a 5 would
    // step to the end of the set.
    const int tapped =
        *std::next(army.begin(), std::uniform_int_distribution<std::ptrdiff_t>(0, std::ssize(army) - 1)(draws));
    const auto enemies = enemiesNearestTo(battle, battle.getSquadPosition(tapped));
    if (enemies.empty())
        return false;
    // The minimum applies to the whole army, so the group that leaves may be smaller.
    battle.requestMoveSquads(groupAround(battle, tapped), enemies.front()->getPosition());
    return true;
}

bool buildGun(BattleController& battle, Draws&) {
    const auto& slots = battle.getModel()._turretSlots;
    const auto free =
        std::ranges::find_if(slots, [](const auto& slot) { return slot->getSide() == kSide && !slot->getUnit(); });
    // The test against `end()` comes first because `free` is dereferenced below. The right to buy
    // and the energy are asked separately, and both must hold.
    if (free == slots.end() || !battle.canBuyUnit(kSide, kGun) ||
        battle.getModel().getEnergy(kSide) < battle.getCostTurret(unitRecord(kGun), kSide))
        return false;
    battle.requestBuildUnit(free->get(), kGun);
    return true;
}

bool dropAbility(BattleController& battle, Draws&) {
    const zr::SystemAbilities& abilities = *USER()->system_abilities;
    // Takes the first slot that is unlocked, in stock and usable now. A locked slot gives null and
    // skips the lookup of its data.
    const auto ready = std::ranges::find_if(abilities.slots, [&](const auto& slot) {
        const zr::ModelAbility* owned = slot->is_locked() ? nullptr : abilities.find_model(slot->data);
        return owned && owned->storage_count > 0 && battle.getModel().getAbilityInfo(kSide, slot->data->name).canUse();
    });
    const ai::SquadIds army = ownSquads(battle);
    if (ready == abilities.slots.end() || army.empty())
        return false;
    // Distances are measured from the squad closest to the own camp, not from the one furthest
    // forward.
    const engine::Vec2 front = battle.getSquadPosition(squadNearestTo(battle, army, ownCamp(battle)));
    const auto enemies = enemiesNearestTo(battle, front);
    if (enemies.empty() || !ai::isFighter(*enemies.front()) ||
        enemies.front()->getPosition().distance(front) > kWatchedAroundArmy)
        return false;
    // The controller's own answer is passed on, so a refused ability lets the newcomer try another
    // order in the same second.
    return battle.requestCreateAbility(kSide, (*ready)->data, enemies.front()->getPosition());
}

// Weights are relative. Those below add up to 14, so recruiting is drawn first 5 times in 14; once
// it has failed, defending has 3 chances in the remaining 9.
struct Order {
    int weight;
    bool (*give)(BattleController&, Draws&);
};

/// A newcomer mostly recruits, as the barracks lights up whenever it can, and answers what comes at its camp.
constexpr std::array kOrders = {Order{5, recruitSquad}, Order{3, defendCamp}, Order{2, takePoint},
                                Order{2, attack},       Order{1, buildGun},   Order{1, dropAbility}};

} // namespace

void playOneMove(BattleController& battle) {
    if (battle.getModel()._finished)
        return;
    // The answer is not needed: the hero and the army act whether or not a squad was asked for.
    recruit(battle, "soldier_gunner");
    useHero(battle);
    march(battle);
}

// The last initializer draws from `_draws` within `_pace`, so both must stay declared before
// `_secondsToNextOrder` in the class.
Newcomer::Newcomer(unsigned seed, Pace pace) : _draws(seed), _pace(pace), _secondsToNextOrder(secondsToNextOrder()) {}

// Both ends can come up: a pace of 6 to 8 gives 6, 7 or 8 equally often. The fewest must not
// exceed the most.
int Newcomer::secondsToNextOrder() {
    return std::uniform_int_distribution(_pace.fewestSeconds, _pace.mostSeconds)(_draws);
}

void Newcomer::operator()(BattleController& battle) {
    // With 6 drawn, five calls return here and the sixth gives an order. If none could be given
    // the count stays at or below zero, so the next call tries again. A finished battle stops the
    // count.
    if (battle.getModel()._finished || --_secondsToNextOrder > 0)
        return;
    // The orders are tried in a weighted draw; when none can be given, it looks again a second later.
    std::array<int, kOrders.size()> weights{};
    std::ranges::transform(kOrders, weights.begin(), &Order::weight);
    // `discrete_distribution` needs a weight above zero, so the loop ends once each order has been
    // tried.
    while (std::ranges::any_of(weights, [](int weight) { return weight > 0; })) {
        const std::size_t pick = std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(_draws);
        if (kOrders[pick].give(battle, _draws)) {
            _secondsToNextOrder = secondsToNextOrder();
            return;
        }
        // An order that failed can't be drawn again in this call, but the next call starts from
        // the full weights.
        weights[pick] = 0;
    }
}

} // namespace support
