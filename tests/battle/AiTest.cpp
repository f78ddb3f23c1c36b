/*
 * Tests the battle AI's script language against a live battle: text is parsed into triggers, their
 * conditions are checked against the model, and the battle is stepped until an action shows its
 * effect. Most tests use the fixture's holds for one condition and fires for one trigger; one runs
 * a whole script through AiController. The AI plays the opponent, so conditions that name no side
 * are about the opponent's units and energy. Squads, energy and health are set up before a
 * condition is read.
 */
#include "app/client/Model.h"
#include "core/runtime/Exception.h"
#include "scenes/battle/ai/AiController.h"
#include "scenes/battle/ai/Parser.h"
#include "scenes/battle/components/ComponentController.h"
#include "scenes/battle/viewes/Camp.h"
#include "support/battle/BattleTest.h"
#include "support/model/ScriptedDraws.h"

namespace {

using State = ComponentController::State;

class Ai : public support::BattleTest {
protected:
    Ai() { start(kCampsLevel); }

    bool holds(const std::string& condition) const { return Parser::read_condition(condition)->isMet(battle()); }

    /// Runs one trigger; false when its conditions do not hold.
    bool fires(const std::string& conditions, const std::string& action) const {
        const auto trigger = Parser::parse("WHEN:\n" + conditions + "\nDO:\n" + action + "\nEND").at(0);
        // The check must come before the activation, as an action can work on what the conditions
        // found: a send after a counting condition moves the squads that were counted.
        const bool met = trigger->isMetConditions(battle());
        if (met)
            trigger->activate(battle());
        return met;
    }

    State stateOf(int squad) const { return member(squad).getComponentController()->getState(); }

    /// The player's snipers open fire on a squad of the AI's that cannot reach them.
    std::pair<int, int> ambush() {
        // The tiny aggression radius keeps the squad idle under fire, and the large health keeps
        // it alive while the test goes on.
        setParameter(Side::opponent, "soldier_melee", Parameter::aggr_radius, 1);
        setParameter(Side::opponent, "soldier_melee", Parameter::health, 10000);
        const int victim = addSquad("soldier_melee", {1400, 200}, Side::opponent);
        const int snipers = addSquad("soldier_sniper", {1050, 200}, Side::player);
        // Waits until the AI's own condition notices the attack. The pair is returned with the
        // victim first.
        EXPECT_TRUE(stepUntil([&] { return holds("under_attack unit=soldier_melee when=idle"); }));
        return {victim, snipers};
    }
};

TEST_F(Ai, AScriptIsReadTriggerByTrigger) {
    // Covers loose formatting: text before the first WHEN, CRLF line ends, stray spaces and a
    // closing word that merely starts with END. Three blocks are opened but two triggers result;
    // the last block never reaches an END.
    const Triggers triggers =
        Parser::parse("ignored\r\n% first index: 4\r\n WHEN: 40%\r\nhas  energy= 5\r\nDO:\r\ndodge\r\nENDING\r\n"
                      "WHEN:\nDO:\nEND\nWHEN:\nDO:\n");
    ASSERT_EQ(triggers.size(), 2u);
    EXPECT_EQ(triggers[0]->getDescription(), "\n  when: has  energy= 5\n    do: dodge");
    EXPECT_EQ(std::pair(triggers[0]->getIndex(), triggers[1]->getIndex()), std::pair(4, -1));
    // Modulo 100 the draws are 39 and 40, the last value to pass a 40% chance and the first to
    // fail it.
    const support::ScriptedDraws draws{139, 140};
    EXPECT_TRUE(triggers[0]->isMetConditions(battle()));
    EXPECT_FALSE(triggers[0]->isMetConditions(battle()));
}

TEST_F(Ai, AFaultyScriptIsRefused) {
    // The group names itself, so reading it must end in an exception and not in endless recursion.
    folder.write("ini/ai/condition_groups/loop.sai", "has energy=1\nloop\n");
    // Besides broken block structure, the scripts hold unknown names, an action among the
    // conditions, a condition among the actions, and arguments that do not fit, such as a skill
    // index of 3 or a state given for energy.
    for (const char* script :
         {"WHEN:\nWHEN:", "DO:", "WHEN:\nEND", "WHEN:\nnothing", "WHEN:\nloop", "WHEN:\ndodge",
          "WHEN:\nhas energy=1 state=idle", "WHEN:\nhero_can_use_skill index=3", "WHEN:\nDO:\nnothing",
          "WHEN:\nDO:\nwill_defeat", "WHEN:\nDO:\nbuild turret=a side=player"})
        EXPECT_THROW(Parser::parse(script), Exception) << script;
}

TEST_F(Ai, OnceASecondOnlyTheFirstPassingTriggerRuns) {
    // The 0% trigger must never run. The other two have no conditions and would pass at any time,
    // so their order alone decides between them.
    folder.write("ini/ai/test.sai",
                 "WHEN: 0%\nDO:\nbuild turret=turret_generator\nEND\nWHEN:\nDO:\nbuild turret=turret_gun\nEND\n"
                 "WHEN:\nDO:\nrecruite unit=soldier_gunner\nEND");
    AiController ai(battle());
    ai.load("ini/ai/test.sai");
    ai.parse();
    // Less than a second has gone by, so no trigger may have run yet.
    ai.update(0.9f);
    EXPECT_TRUE(holds("has_not turret=turret_gun"));
    // Three more seconds give the script several turns. The gun's trigger passes first each time,
    // so the recruiting trigger after it is not reached.
    for (int i = 0; i < 3; ++i)
        ai.update(1);
    EXPECT_TRUE(holds("has turret=turret_gun") && model()._recruitTimers.empty());
    EXPECT_EQ(ai.getScenario(), "test");
}

TEST_F(Ai, ConditionsSeeTheFieldAndThePurse) {
    addSquad("soldier_gunner", {2000, 700}, Side::opponent);
    addSquad("soldier_gunner", {1200, 200}, Side::opponent);
    // Gives the opponent exactly the recorded cost of soldier_melee. The table expects that amount
    // to be too little for "can recruite=soldier_melee".
    model().setEnergy(Side::opponent, record("soldier_melee")->cost);
    // One of the two gunners counts as being on the base, so "count=2 on=base" fails while the
    // same condition without a count holds. The turret found on the base is matched only with
    // for_attack=no.
    const std::pair<const char*, bool> cases[] = {
        {"has energy=60", true},
        {"has energy=999", false},
        {"has energy=999 side=player", true},
        {"has free_leadership=100", false},
        {"has turret_slot=active", true},
        {"can recruite=soldier_gunner", true},
        {"can recruite=soldier_melee", false},
        {"can build=turret_tesla", false},
        {"has unit=soldier_gunner count=2 state=idle", true},
        {"has unit=any state=moving", false},
        {"has_not unit=soldier_gunner count=3", true},
        {"has unit=soldier_gunner count=2 on=base", false},
        {"has unit=soldier_gunner on=base", true},
        {"has unit=any on_point=1200x200 in_radius=100", true},
        {"has_not unit=any side=player on_point=1200x200 in_radius=100", true},
        {"has turret=any count=9", true},
        {"has turret=any on=base", false},
        {"has turret=any on=base for_attack=no", true},
        {"economy_can_grow", true},
        {"has ability=ability_airstrike", false},
        {"hero_can_come_alive", false},
        {"hero_can_use_skill index=2", false},
        {"will_defeat", false},
        {"will_damaged", false},
    };
    for (const auto& [condition, met] : cases)
        EXPECT_EQ(holds(condition), met) << condition;

    setHealth(*model().getCamp(Side::opponent), 100);
    EXPECT_FALSE(holds("will_defeat"));
    // A weak camp alone does not count as a coming defeat; the answer changes once the battle
    // timer stands at 61.
    model()._battleTimer.reset(61);
    EXPECT_TRUE(holds("will_defeat"));
}

TEST_F(Ai, RecruitsOnlyWhatItCanPayFor) {
    model().setEnergy(Side::opponent, 5);
    // Empty conditions are met, so the action does run; with 5 energy it must neither recruit nor
    // charge.
    fires("", "recruite unit=soldier_gunner");
    EXPECT_EQ(model().getEnergy(Side::opponent), 5);
    model().setEnergy(Side::opponent, 500);
    // The action names no unit. The type expected is soldier_melee, from the later of the two
    // conditions.
    fires("can recruite=soldier_gunner\ncan recruite=soldier_melee", "recruite");
    EXPECT_TRUE(stepUntil([&] { return holds("has unit=soldier_melee"); }, 30));
}

TEST_F(Ai, SendsAndSetsOnTheSquadsThatWereCounted) {
    const int counted = addSquad("soldier_gunner", {1500, 200}, Side::opponent);
    const int other = addSquad("soldier_gunner", {1500, 1300}, Side::opponent);
    // The squads stand 1100 apart and the condition's radius is 100, so "any" in the action must
    // mean the squad near the point, not the AI's other one.
    fires("has unit=any on_point=1500x200 in_radius=100", "send unit=any to_point=1100x200");
    pass(8);
    EXPECT_LT(battle().getSquadPosition(counted).distance({1100, 200}), 120);
    EXPECT_LT(battle().getSquadPosition(other).distance({1500, 1300}), 60);

    Unit& barracks = *unitsNamed("turret_barracks", Side::player).at(0);
    const float health = healthOf(barracks);
    fires("has unit=soldier_gunner", "attack target=turret");
    EXPECT_TRUE(stepUntil([&] { return healthOf(barracks) < health; }, 30));
}

TEST_F(Ai, DefendsItselfAndHaltsOnlyItsOwnSquads) {
    const auto [victim, snipers] = ambush();
    const int bystanders = addSquad("soldier_gunner", {1400, 1200}, Side::player);
    battle().requestMoveSquad(bystanders, {400, 1300});
    // The radius is wide enough to take in the player's moving squad, which must walk on because
    // stop is for the AI's own units.
    fires("under_attack unit=any when=idle", "stop unit=any in_radius=5000");
    EXPECT_EQ(stateOf(bystanders), State::moving);

    // The squad is captured under a new name because lambdas cannot capture structured bindings
    // before C++20.
    const auto snipersHealth = [&, squad = snipers] {
        float sum = 0;
        for (const auto& sniper : model().getSquad(squad))
            sum += healthOf(*sniper);
        return sum;
    };
    pass(1); // A fresh unit does not give chase at once.
    const float health = snipersHealth();
    ASSERT_TRUE(fires("under_attack unit=any when=idle", "defense"));
    EXPECT_TRUE(stepUntil([&] { return snipersHealth() < health; }));
}

TEST_F(Ai, AnAbilityCostsOneChargeAndAStrikeIsDodged) {
    zr::SystemAbilities& abilities = *OPPONENT()->system_abilities;
    // The mine is put into a slot, given two charges and entered in the model before ambush steps
    // the battle. One use must leave 2 - 1 = 1.
    abilities.slots[0]->data = abilities.models.at("ability_mine")->data;
    abilities.models.at("ability_mine")->storage_count = 2;
    model()._abilities[Side::opponent]["ability_mine"] = {1, 1};
    const auto [victim, snipers] = ambush();
    EXPECT_TRUE(fires("has ability=ability_mine\nunder_attack unit=any when=idle", "use ability=any"));
    EXPECT_EQ(abilities.models.at("ability_mine")->storage_count, 1);

    // The dynamite lands 10 away from the victim at (1400, 200), close enough for the AI to
    // foresee damage.
    battle().createUnit("ability_dynamite", {1390, 200}, Side::player);
    EXPECT_TRUE(fires("will_damaged", "dodge"));
    EXPECT_EQ(stateOf(victim), State::moving);
}

TEST_F(Ai, UsesItsHeroAndLandsItAgain) {
    HeroInfo& info = model()._heroes.at(Side::opponent);
    info.skills[0].elapsed = info.skills[0].cooldown;
    // A charged skill is not enough: the condition holds only after an enemy squad is placed 150
    // from the hero.
    EXPECT_FALSE(holds("hero_can_use_skill index=0"));
    addSquad("soldier_gunner", hero(Side::opponent).getPosition() - Vec2(150, 0), Side::player);
    EXPECT_TRUE(fires("hero_can_use_skill index=0", "hero_use_skill"));
    EXPECT_EQ(info.getCurrentSkillState(0), HeroInfo::active);

    battle().deleteUnit(info.getUnit());
    step(2);
    // Skips the wait by setting the time without a hero to the full delay. The hero comes back
    // during later steps, not necessarily at once.
    info.timeWithoutHero = info.resurrectionDelay;
    EXPECT_TRUE(fires("hero_can_come_alive", "ressurect_hero"));
    EXPECT_TRUE(stepUntil([&] { return info.getUnit() != nullptr; }));
}

} // namespace
