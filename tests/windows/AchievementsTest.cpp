/*
 * Walks through the achievements window: a target is reached by upgrading a hero, its reward is
 * claimed, and the row moves on to the next target. Other tests set a claimed level directly in
 * the model before the window is built, or remove the window while a claim is under way.
 */
#include "support/launch/GameTest.h"
#include "toolkit/widgets/Button.h"

namespace {

using Achievements = support::GameTest;

TEST_F(Achievements, AReachedLevelIsClaimedAndTheNextTargetShown) {
    start();
    // The cards and the gold pay for the two upgrades below.
    cheat("<RequestCheatUnitCardAdd data='hero_gregory' cards='6'/>");
    cheat("<RequestCheatAddResource resource='gold' count='10'/>");
    press("bt_achievements");
    // A no-break space keeps the number on the line of its word.
    EXPECT_EQ(textOf("living_legend/state_not_finished/description"), "Raise a hero to level\u00a0"
                                                                      "3");
    EXPECT_TRUE(isShown("living_legend/bar/levels_4"));
    EXPECT_FALSE(isShown("living_legend/bar/levels_3") || isShown("living_legend/state_not_finished/claim"));
    press("achievements_layer/header/button_close");

    press("hero_view");
    press("button_upgrade");
    press("button_upgrade");
    press("button_ok");
    press("bt_achievements");
    drag({960, 200}, {960, 700});
    pass(2);
    EXPECT_EQ(textOf("living_legend/state_not_finished/claim/normal/reward/reward_count"), "100");
    press("living_legend/state_not_finished/claim");
    // The balance equals the reward of 100, so the upgrades had used up all the gold. The target
    // then goes from 3 to 6 and the reward from 100 to 250.
    EXPECT_EQ(balance(zr::Resource::gold), 100);
    EXPECT_EQ(textOf("living_legend/state_not_finished/description"), "Raise a hero to level\u00a0"
                                                                      "6");
    EXPECT_EQ(textOf("living_legend/state_not_finished/reward/reward_count"), "250");
}

TEST_F(Achievements, EveryRecordHasARowAndAFinishedOneSaysSo) {
    start();
    // One claimed level is enough to finish this record, while the others stay unfinished.
    user().system_achievements->models.at("blitz")->claim_reward_level = 1;
    press("bt_achievements");
    for (const auto& [name, record] : zr::DataStorage::shared().achievements) {
        EXPECT_EQ(isShown(name + "/state_finished"), name == "blitz") << name;
        EXPECT_EQ(isShown(name + "/state_not_finished"), name != "blitz") << name;
    }
}

TEST_F(Achievements, AClaimOutlivesItsWindow) {
    start();
    press("bt_achievements");
    // The click sends the claim and the window goes before things settle, so the payment must not
    // depend on the window.
    dynamic_cast<Button&>(waitFor("recruit/state_not_finished/claim")).simulateClick();
    find("achievements_layer").removeFromParent();
    settle();
    EXPECT_EQ(balance(zr::Resource::gold), 200);
}

} // namespace
