/*
 * Steps whole battles and checks what happens without further orders: fights, income, spawning,
 * removal of the dead, the decision at the end and catching up after time in the background.
 * Several tests restart the battle for each case, so the settings of one do not reach the next.
 * Where the master's role matters, the same script runs once as master and once as the other
 * client.
 */
#include "app/client/Model.h"
#include "model/battle/GameplayCommands.h"
#include "scenes/battle/viewes/Camp.h"
#include "support/battle/BattleTest.h"

namespace {

class BattleStepTest : public support::BattleTest {};

TEST_F(BattleStepTest, TwoSquadsFightUntilOneIsGone) {
    start();
    const int gunners = addSquad("soldier_gunner", {1000, 700}, Side::player);
    const int scouts = addSquad("soldier_scout", {1300, 700}, Side::opponent);

    ASSERT_TRUE(stepUntil([&] { return !model().hasSquad(scouts); }, 60));

    EXPECT_TRUE(model().hasSquad(gunners));
    // Removals are also sent out as commands. Gunners may have fallen too, so the number has only
    // a lower bound.
    EXPECT_GE(battle().sentOf<zr::CommandRemoveUnit>().size(), 2u);
}

TEST_F(BattleStepTest, OnlyTheMasterPaysIncomeSpawnsAndRemovesTheDead) {
    for (const bool master : {true, false}) {
        start(R"(<level energy="15" energy_max="20" energy_per_second="2">
                   <spamers frequence="2" unit="neutral_spider"><point pos="2000x1200"/></spamers>
                 </level>)",
              1, master);
        setHealth(addUnit("soldier_siegetank", {200, 200}, Side::player), 0);
        int ready = 0;
        model().observerAbilityReadyToUse.add(this,
                                              [&](Side, const std::string& name) { ready += name == "ability_mine"; });

        pass(2.5f);
        // Income comes in whole seconds: after 2.5 s the master has 15 + 2 * 2 = 19. Later the sum
        // stops at the limit of 20.
        EXPECT_EQ(model().getEnergy(Side::opponent), master ? 19 : 15);
        EXPECT_EQ(unitsNamed("neutral_spider", Side::neutral).size(), master ? 3u : 0u);
        EXPECT_EQ(unitsNamed("soldier_siegetank", Side::player).empty(), master);

        pass(model().getAbilityInfo(Side::player, "ability_mine").cooldown);
        EXPECT_EQ(model().getEnergy(Side::player), master ? 20 : 15);
        // Ability cooldowns run on both kinds of client, so the number of notices does not depend
        // on the master.
        EXPECT_EQ(ready, 2);
    }
}

TEST_F(BattleStepTest, TheCampsHealthsDecideTheBattle) {
    // The result names the loser. A destroyed camp outranks the timer, even at 180; two destroyed
    // camps count against the player; at time-out the weaker camp loses and equal health gives
    // both. Three steps from 179.6 do not reach 180.
    const struct {
        float player, opponent, time;
        std::optional<std::pair<Side, std::string>> result;
    } cases[] = {
        {100, 0, 10, {{Side::opponent, "by_camp_destroyed"}}},
        {0, 0, 10, {{Side::player, "by_camp_destroyed"}}},
        {100, 0, 180, {{Side::opponent, "by_camp_destroyed"}}},
        {120, 300, 180, {{Side::player, "by_timer"}}},
        {300, 120, 180, {{Side::opponent, "by_timer"}}},
        {250, 250, 180, {{Side::both, "by_timer"}}},
        {120, 300, 179.6f, std::nullopt},
    };
    for (const auto& each : cases) {
        start(kCampsLevel);
        setHealth(*model().getCamp(Side::player), each.player);
        setHealth(*model().getCamp(Side::opponent), each.opponent);
        model()._battleTimer.reset(each.time);

        step(3);

        EXPECT_EQ(battle().result, each.result) << each.player << ':' << each.opponent << " at " << each.time;
        EXPECT_EQ(battle().sentOf<zr::CommandBattleFinished>().size(), each.result ? 1u : 0u);
    }
}

TEST_F(BattleStepTest, AFinishedBattleIsReportedOnceAndStandsStill) {
    start(kCampsLevel);
    // The hero is sent off first, so that his unchanged position later shows that the battle has
    // stopped.
    battle().requestMoveSquad(hero(Side::player).getSquadId(), {1200, 700});
    int finishes = 0;
    model().observerBattleFinished.add(this, [&](Side) { ++finishes; });
    pass(0.5f);

    battle().onOpponentLeaveRoom();
    const Vec2 position = hero(Side::player).getPosition();
    // The second report must change nothing: there is still one notice and the first result.
    battle().onOpponentLeaveRoom();
    pass(1);

    EXPECT_EQ(battle().result, std::pair(Side::opponent, std::string("by_opponent_leave")));
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(hero(Side::player).getPosition(), position);
    EXPECT_TRUE(battle().sentOf<zr::CommandBattleFinished>().empty());
}

TEST_F(BattleStepTest, TimeInTheBackgroundIsPlayedUnderTheGuard) {
    start(kCampsLevel);
    MODEL().observerEnterForeground.notify(25);
    EXPECT_NEAR(model().getTime(), 25, 0.05);

    // Income during the second 25 s triggers this observer. The exception must be caught and end
    // the battle, so time stays below 27 instead of reaching 50.
    model().observerEnergyChanged.add(this, [](Side, float) { throw std::runtime_error("a fault in a widget"); });
    MODEL().observerEnterForeground.notify(25);
    EXPECT_TRUE(model()._finished);
    EXPECT_LT(model().getTime(), 27);
}

} // namespace
