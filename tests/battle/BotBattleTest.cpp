/*
 * Plays battles against the bot to their end, or for a limited time, and checks who loses and
 * whether the bot stays within its energy. startAgainstBot must come before fight, which takes the
 * player's move function, or null for an idle player, and returns the outcome.
 */
#include "support/battle/BotBattle.h"
#include "app/client/Model.h"
#include "model/battle/GameplayCommands.h"
#include "scenes/battle/viewes/Camp.h"
#include "support/battle/ScriptedPlayer.h"

namespace {

using support::playOneMove;

class BotBattleTest : public support::BotBattle {};

class EveryArea : public support::BotBattle, public testing::WithParamInterface<int> {};

TEST_P(EveryArea, AnIdlePlayerLoses) {
    startAgainstBot(GetParam(), GetParam() % 3);
    const Outcome outcome = fight(nullptr);
    EXPECT_EQ(outcome.defeated, Side::player) << "after " << outcome.seconds << " s";
}

TEST_P(EveryArea, AFoughtBattleEndsAndTheBotNeverOverspends) {
    // Areas 1 to 4 give 2, 0, 1, 2 here and 1, 2, 0, 1 in the idle test, so an area is played with
    // two different values.
    startAgainstBot(GetParam(), (GetParam() + 1) % 3);
    const Outcome outcome = fight([](BattleController& battle) {
        playOneMove(battle);
        // Checked during the battle, since a debt could be paid off again by its end.
        EXPECT_GE(battle.getModel().getEnergy(Side::opponent), 0);
    });
    EXPECT_TRUE(outcome.defeated);
    EXPECT_GT(bot().getModel().getEnergySpending(Side::opponent), 0);
}

INSTANTIATE_TEST_SUITE_P(BotBattle, EveryArea, testing::Range(1, 5));

TEST_F(BotBattleTest, AnActivePlayerWinsTheTrainingCampAndTheFirstArea) {
    for (const int area : {0, 1}) {
        startAgainstBot(area);
        const Outcome outcome = fight(playOneMove);
        EXPECT_EQ(outcome.defeated, Side::opponent) << "in area " << area << " after " << outcome.seconds << " s";
    }
}

TEST_F(BotBattleTest, ARecordingThatNamesWhatIsNotThereHandsOverToTheScript) {
    const auto recording = make_intrusive<zr::GameplayCommandSequence>();
    // The second command keeps the recording unfinished after 2 s, so a replay that has ended by
    // then was given up because of the missing skill 7.
    for (const float time : {1.f, 100.f}) {
        const auto skill = make_intrusive<zr::CommandHeroUseSkill>();
        skill->side = toStr(Side::player);
        skill->index = 7;
        skill->time = time;
        recording->commands.push_back(skill);
    }
    startAgainstBot(1, 0, recording);
    EXPECT_TRUE(bot().isReplaying());
    fight(nullptr, 2);
    EXPECT_FALSE(bot().isReplaying());
    fight(nullptr, 60);
    EXPECT_GT(bot().getModel().getEnergySpending(Side::opponent), 0);
}

} // namespace
