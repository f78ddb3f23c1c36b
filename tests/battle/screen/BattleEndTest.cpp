/*
 * Checks how a battle ends on screen: what brings up the result window, what it shows for a win, a
 * draw or a friendly battle, and how the player leaves. The tests destroy a camp or open the
 * window directly, wait for it, then read its two cards and tap its buttons. Scene requests and a
 * count of skippable videos show what leaving led to, and the last tests cover long frames,
 * developer keys and the settings window.
 */
#include "core/runtime/Exception.h"
#include "scenes/battle/windows/BattleResultLayer.h"
#include "services/ServiceLocator.h"
#include "services/ads/IAdsService.h"
#include "support/battle/BattleSceneTest.h"

namespace {

using engine::KeyCode;
using testing::ElementsAre;

class BattleEnd : public support::BattleSceneTest {
protected:
    BattleEnd() {
        ServiceLocator::shared().getAdsService()->observerSkippableVideoRequested.add(this,
                                                                                      [this] { ++skippableVideos; });
    }

    // Gives the window a limited time to appear and then lets half a second more pass, so that it
    // can settle before it is read or tapped.
    static bool resultOpens() {
        const bool opened = stepUntil([] { return countShown("battle_result") == 1; }, 4);
        pass(0.5f);
        return opened;
    }

    static engine::Node& card(const std::string& side) { return *findNodeWithName(&find("battle_result"), side); }
    static bool shows(const std::string& side, const std::string& name) {
        return findNodeWithName(&card(side), name)->isShown();
    }

    int skippableVideos = 0;
};

TEST_F(BattleEnd, VictoryShowsTheMeasuredRatingAndTheRewardsThenLeavesForTheTitle) {
    user().set_rating(40);
    user().on_start_battle(1, false);
    // Rating and gold are noted after the battle is entered but before it is won, so the window
    // must show just what the victory added.
    const int rating = user().get_rating();
    const int gold = balance(zr::Resource::gold);
    start();
    hurt(*model().getCamp(Side::opponent), 0);
    ASSERT_TRUE(resultOpens());

    EXPECT_TRUE(engine::Rect(0, 0, 1920, 1080).contains(onScreen(kEnemyCamp)));
    EXPECT_TRUE(shows("player", "text_win") && shows("opponent", "text_def") && shows("opponent", "button_add_friend"));
    EXPECT_EQ(textOf("change", card("player")), "+" + toStr(user().get_rating() - rating));
    EXPECT_EQ(textOf("count", find("gold")), toStr(balance(zr::Resource::gold) - gold));
    EXPECT_EQ(countShown("chest") + countShown("double_reward"), 2);

    tap(find("button_continue"));
    EXPECT_THAT(sceneRequests, ElementsAre("title"));
    EXPECT_EQ(skippableVideos, 1);
}

TEST_F(BattleEnd, WatchedVideoDoublesTheGoldAndSparesTheClosingOne) {
    start();
    hurt(*model().getCamp(Side::opponent), 0);
    ASSERT_TRUE(resultOpens());
    tap(find("double_reward"));
    // The window stops running while the video has the stage, and comes back without the offer.
    EXPECT_FALSE(find("battle_result").isRunning());
    ASSERT_TRUE(stepUntil([] { return find("battle_result").isRunning(); }));
    EXPECT_EQ(countShown("double_reward"), 0);

    // The window shows the amount that it is told and does not double the old one itself.
    MODEL().observerDoubleReward.notify(77);
    EXPECT_EQ(textOf("count", find("gold")), "77");
    EXPECT_EQ(countShown("x2"), 1);
    // The Back key leaves like the continue button, but after a watched video no closing one is
    // requested.
    pressKey(KeyCode::Back);
    EXPECT_THAT(sceneRequests, ElementsAre("title"));
    EXPECT_EQ(skippableVideos, 0);
}

TEST_F(BattleEnd, DrawIsADefeatForBothAndALossStopsAtZero) {
    // With only 4 points left, the loss shown is cut to 4 so that the rating does not go below
    // zero.
    OPPONENT()->set_rating(4);
    OPPONENT()->id = 0;
    start();
    screen().openBattleResultWindow({}, Side::both);
    ASSERT_TRUE(resultOpens());
    EXPECT_TRUE(shows("player", "text_def") && shows("opponent", "text_def"));
    EXPECT_EQ(textOf("change", card("opponent")), "-4");
    EXPECT_EQ(countShown("button_add_friend"), 0);
}

TEST_F(BattleEnd, FriendlyBattleChangesNoRatingAndOffersNoVideo) {
    start();
    // This has to be set before the window opens, which then shows no change and no offer.
    screen().setIsFriendlyBattle(true);
    screen().openBattleResultWindow({}, Side::player);
    ASSERT_TRUE(resultOpens());
    EXPECT_EQ(textOf("change", card("opponent")), "+0");
    EXPECT_EQ(countShown("double_reward"), 0);
}

TEST_F(BattleEnd, ResultComesOutWithoutAUnitMenu) {
    start();
    tapField(kBarracks);
    pass(0.3f);
    ASSERT_EQ(countShown("menu_unit"), 1);
    hurt(*model().getCamp(Side::opponent), 0);
    // The open menu must go by itself as soon as the battle is decided, before the window comes.
    ASSERT_TRUE(stepUntil([] { return countShown("menu_unit") == 0; }, 1));
    // During the pause before the window, and under it.
    tapField(kFreeSlot);
    pass(0.3f);
    EXPECT_EQ(countShown("menu_unit"), 0);
    ASSERT_TRUE(resultOpens());
    tapField(kBarracks);
    pass(0.3f);
    EXPECT_EQ(countShown("menu_unit"), 0);
}

TEST_F(BattleEnd, ExceptionInAFrameEndsTheBattleAsIfTheOpponentHadLeft) {
    expectsException = true;
    start();
    // The exception is thrown from inside a frame, when the dead hero is removed, and the battle
    // must still reach its result.
    model().observerUnitRemoved.add(this, [](Unit*) { throw Exception("broken"); });
    hurt(hero(), 0);
    EXPECT_TRUE(resultOpens());
}

TEST_F(BattleEnd, LongFrameAdvancesTheBattleByOneShortStep) {
    start();
    const float before = model().getTime();
    // A frame of 0.2 seconds counts as only 1/15, about 0.067, so a stall does not make the battle
    // leap ahead.
    director().step(0.2f);
    EXPECT_NEAR(model().getTime() - before, 1.f / 15, 1e-4);
}

TEST_F(BattleEnd, DeveloperKeysNeedTheRightToCheat) {
    start();
    user().allow_cheats = false;
    pressKey(KeyCode::Digit3);
    pressKey(KeyCode::F3);
    EXPECT_EQ(director().scheduler().getTimeScale(), 1);
    // This waits out the whole limit, so a window that opens late would be noticed too.
    EXPECT_FALSE(resultOpens());

    user().allow_cheats = true;
    pressKey(KeyCode::Digit2);
    pressKey(KeyCode::F3);
    EXPECT_EQ(director().scheduler().getTimeScale(), 2);
    EXPECT_TRUE(resultOpens());
    // The time scale belongs to the director's scheduler and would outlast the battle, so leaving
    // the scene must set it back to 1.
    run(engine::make<engine::Scene>());
    step();
    EXPECT_EQ(director().scheduler().getTimeScale(), 1);
}

TEST_F(BattleEnd, SettingsKeepTouchesOffTheFieldAndLeadOut) {
    start();
    tap(find("button_settings"));
    pass(0.5f);
    // The tap beside the window closes the settings, yet must not also open the menu of the
    // barracks beneath it.
    tapField(kBarracks + Vec2(-40, 0));
    pass(0.5f);
    EXPECT_EQ(countShown("menu_unit") + countShown("battle_settings"), 0);

    tap(find("button_settings"));
    pass(0.5f);
    tap(find("button_exit"));
    EXPECT_THAT(sceneRequests, ElementsAre("title"));
}

} // namespace
