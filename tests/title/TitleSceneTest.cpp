/*
 * Shows the title scene over player data that the tests write directly, then presses controls,
 * notifies observers or moves the clock, and reads texts and visibility by node name. Data written
 * before show() is what the scene starts with; later changes to the bank, the rating and the cards
 * are announced through MODEL(). Chest slots and chest nodes count in opposite directions: slot 0
 * is chests/3 and slot 1 is chests/2.
 */
#include "scenes/title/TitleScene.h"
#include "app/client/TutorialProgress.h"
#include "core/device/UserData.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PageView.h"
#include "model/DataStorage.h"
#include "model/rewards/RewardKinds.h"
#include "scenes/battle/Registration.h"
#include "scenes/title/Registration.h"
#include "scenes/title/chests/ChestPreview.h"
#include "support/launch/GameTest.h"
#include "windows/Registration.h"
#include "windows/common/Notifier.h"

namespace {

using support::GameTest;
using testing::ElementsAre;

class Title : public support::ClientTest {
protected:
    Title() {
        registerBattleNodes();
        registerWindowNodes();
        registerTitleNodes();
    }

    static void show() { run(TitleScene::create()); }
    static int page() { return find<engine::PageView>("areas").getCurrentPageIndex(); }
    static bool canFight() { return find<engine::Button>("button_fight").isEnabled(); }

    /// Drags the pager on by one page, or back.
    static void swipe(float direction) {
        // The drag covers 500 units around the middle of the pager. A direction of 1 goes from
        // right to left and brings the next page; -1 goes back. The second that follows lets the
        // page come to rest, so page() can be read at once.
        const engine::Vec2 middle = centerOf(find("areas"));
        drag(middle + engine::Vec2(250 * direction, 0), middle - engine::Vec2(250 * direction, 0));
        pass(1);
    }

    // Returns the slot itself, so a test can go on to set time_start_open. No observer is
    // notified, so call it before show().
    static zr::ChestSlot& putChest(int slot, const std::string& chest) {
        user().system_chests->slots[slot]->put(record<zr::DataChest>(chest));
        return *user().system_chests->slots[slot];
    }
};

TEST_F(Title, ANewPlayerCanOnlyTrain) {
    show();
    // Back must leave the title scene in place: the swipe that follows still needs its pager.
    pressKey(engine::KeyCode::Back);
    swipe(1);
    EXPECT_EQ(GameTest::textOf("area_name"), "Salt Flats");
    EXPECT_TRUE(GameTest::isShown("area_1/lock"));
    EXPECT_FALSE(canFight());
    swipe(-1);
    GameTest::press("button_fight");
    GameTest::press("button_skip_tutorial");
    // Both requests are compared in order. The scene stays up after the first one, which is why
    // the skip button can still be pressed.
    EXPECT_THAT(sceneRequests, ElementsAre("search 0 bot", "title"));
    // Skipping the tutorial opens area 1, whose lock was showing a moment ago.
    EXPECT_TRUE(TitleScene::isAreaAvailabled(1));
}

TEST_F(Title, OnlyTheHighestOpenAreaCanBeFought) {
    TutorialProgress::markComplete(TutorialProgress::kDefault);
    // The rating is exactly the one area 3 asks for, so this also fixes that reaching the limit is
    // enough.
    user().set_rating(record<zr::DataAreaInfo>("3")->rating_to_inlock);
    show();
    EXPECT_EQ(page(), 3);
    EXPECT_TRUE(canFight());
    EXPECT_FALSE(GameTest::isShown("button_skip_tutorial"));

    const int last = static_cast<int>(zr::DataStorage::shared().area_infoes.size()) - 1;
    user().set_rating(10000);
    MODEL().observerRatingChanged.notify();
    step();
    // The pager stays on page 3 when the rating jumps. That area is still open but no longer the
    // highest, so the fight button goes dead until the last page is reached.
    EXPECT_FALSE(canFight());
    EXPECT_FALSE(GameTest::isShown("area_" + std::to_string(last) + "/lock"));
    // The start page is read once, before the first swipe, so the loop makes exactly last minus
    // page() swipes.
    for (int pages = page(); pages < last; ++pages)
        swipe(1);
    EXPECT_EQ(page(), last);
    EXPECT_TRUE(canFight());
}

TEST_F(Title, AUnitsBubbleClosesAtTheNextTouch) {
    show();
    GameTest::press("new_soldier_gunner");
    EXPECT_TRUE(GameTest::isShown("new_soldier_gunner/bubble"));
    // The closing press lands on the area picture, not on the unit itself.
    GameTest::press("area_0/icon");
    EXPECT_FALSE(GameTest::isShown("new_soldier_gunner/bubble"));
}

TEST_F(Title, BadgesFollowThePlayer) {
    show();
    EXPECT_TRUE(GameTest::isShown("bt_shop/notification"));
    for (const char* quiet :
         {"bt_friends/notification", "bt_technologies/notification", "hero_view/notification", "new_hero"})
        EXPECT_FALSE(GameTest::isShown(quiet)) << quiet;

    // Sets up a reason for each badge to change before the unit observer is notified, so the
    // badges are judged on finished data. Losing the video takes the shop badge away, while the
    // other inputs bring the four quiet ones up.
    phone.script.videoAvailable = false;
    MODEL().setFriendlyBattleInfo(5, CURRENT_TIME());
    balance(zr::Resource::gear_1) = 1000;
    zr::ModelUnit& card = *user().system_cards->units.at("hero_commander");
    // Level 1 is what makes the commander count as a new hero; the hundred cards and the gear are
    // there for the upgrade.
    card.level = 1;
    card.collected_cards = 100;
    MODEL().observerUnitChanged.notify(card.data);
    EXPECT_FALSE(GameTest::isShown("bt_shop/notification"));
    for (const char* news :
         {"bt_friends/notification", "bt_technologies/notification", "hero_view/notification", "new_hero"})
        EXPECT_TRUE(GameTest::isShown(news)) << news;

    Notifier::shared().markHeroViewed("hero_commander");
    // The commander was the one new hero, so viewing him leaves none. This asks Notifier directly
    // and does not look at the label.
    EXPECT_FALSE(Notifier::shared().hasNewHero());
}

// Each visit of the hero room opens on a hero not yet looked at; the label stays until none is left.
TEST_F(Title, TheNewHeroLabelStaysUntilTheHeroRoomHasShownEveryNewHero) {
    // Two heroes at level 1 need two visits: the label is still there after the first and gone
    // after the second, which is the true and false of the loop.
    for (const char* hero : {"hero_commander", "hero_gregory"})
        user().system_cards->units.at(hero)->level = 1;
    show();
    for (const bool another : {true, false}) {
        ASSERT_TRUE(GameTest::isShown("new_hero"));
        GameTest::press("hero_view");
        ASSERT_TRUE(GameTest::isShown("heroroom_layer"));
        pressKey(engine::KeyCode::Back);
        pass(1);
        EXPECT_EQ(GameTest::isShown("new_hero"), another);
    }
}

TEST_F(Title, BannersTurnAndLeaveOutWhatIsBought) {
    // Set before show(), since the offers are counted right after the scene appears.
    user().no_ads_purchased = true;
    show();
    const auto& offers = find<engine::PageView>("offers");
    ASSERT_EQ(offers.getPageCount(), 2);
    // The half second on top of five gives the turn time to finish. After 5.5 seconds page 1 is
    // shown, and after 10.5 the strip is back on page 0.
    pass(5.5f);
    EXPECT_EQ(offers.getCurrentPageIndex(), 1);
    pass(5);
    EXPECT_EQ(offers.getCurrentPageIndex(), 0);
}

TEST_F(Title, TheBankCountsAndNeverEndsOnAnOldBalance) {
    const auto setGold = [](int amount) {
        balance(zr::Resource::gold) = amount;
        MODEL().observerResourcesChanged.notify();
    };
    setGold(100);
    show();
    // Two changes arrive with no time between them, so the count towards 50 has not finished when
    // 100 comes back. The later balance must win.
    setGold(50);
    setGold(100);
    pass(1);
    EXPECT_EQ(GameTest::textOf("gold/value"), "100");

    setGold(500);
    pass(0.25f);
    // A quarter of a second into the count from 100 to 500 the text should be about halfway, at
    // 300, give or take 50.
    EXPECT_NEAR(strTo<int>(GameTest::textOf("gold/value")), 300, 50);
    controller().showMessage("covers the bank");
    // The balance changes while the message covers the bank and the count to 500 is still under
    // way. Once uncovered, the bank must end on 7 and not finish the old count.
    setGold(7);
    scene().getChildByName("message_dialog")->removeFromParent();
    pass(1);
    EXPECT_EQ(GameTest::textOf("gold/value"), "7");

    EXPECT_TRUE(GameTest::isShown("video_item"));
    // Restarting the gems timer at the present moment takes the video offer away once the clock
    // has moved.
    user().reset_time_rewarded_video(zr::UserTimers::reward_video_gems, CURRENT_TIME());
    advanceClock(1);
    EXPECT_FALSE(GameTest::isShown("video_item"));
}

TEST_F(Title, AChestGoesFromLockedToCollected) {
    const int seconds = putChest(0, "wooden").data->open_diration;
    putChest(1, "silver");
    show();
    GameTest::press("chests/3/state_locked");
    EXPECT_EQ(GameTest::textOf("rewards_1/gold/value"), "40-60");
    EXPECT_FALSE(GameTest::lookUp("rewards_3/gear_3"));
    // While no chest is being opened this one can be started for nothing, so the dialog offers no
    // price.
    EXPECT_FALSE(GameTest::isShown("open_now"));
    GameTest::press("open");
    EXPECT_FALSE(GameTest::lookUp("dialog_open_chest"));

    GameTest::press("chests/2/state_locked");
    // The wooden chest is now under way, so the silver one cannot be started and can just be
    // bought. Its price covers the full duration, because none of it has run.
    EXPECT_FALSE(GameTest::isShown("open"));
    EXPECT_EQ(GameTest::textOf("open_now/normal/cost/value"),
              toStr(zr::ModelUser::get_cost_of_boost(record<zr::DataChest>("silver")->open_diration)));
    GameTest::press("button_close");

    // One second short of the end the timer must still read 00:01; the next second makes the chest
    // ready.
    advanceClock(seconds - 1);
    EXPECT_EQ(GameTest::textOf("chests/3/state_process/time"), "00:01");
    advanceClock(1);
    const int gold = balance(zr::Resource::gold);
    GameTest::press("chests/3/state_opened");
    // 40 is the lower end of the 40-60 that the dialog promised. The draw is random, so the exact
    // sum is not checked.
    EXPECT_GE(balance(zr::Resource::gold), gold + 40);
    EXPECT_TRUE(GameTest::isShown("chests/3/state_empty"));
}

TEST_F(Title, GemsOpenAChestAtOnce) {
    // The chest starts before the scene is shown, so it is already in state_process on the first
    // frame.
    putChest(0, "wooden").time_start_open = CURRENT_TIME();
    show();
    const int gems = balance(zr::Resource::gems);
    GameTest::press("chests/3/state_process");
    const int cost = strTo<int>(GameTest::textOf("open_now/normal/cost/value"));
    GameTest::press("open_now");
    // The price is read from the dialog before paying and must be taken exactly. This holds
    // because the wooden chest gives no gems of its own.
    EXPECT_EQ(balance(zr::Resource::gems), gems - cost);
    EXPECT_TRUE(reported("currency:gems,source:chest_boost"));
    EXPECT_FALSE(user().system_chests->slots[0]->has_chest());
}

TEST_F(Title, TheFreeChestComesWithTime) {
    show();
    GameTest::press("free_chest/state_locked");
    // Before the cooldown has passed the dialog offers a video in place of opening.
    EXPECT_TRUE(GameTest::isShown("watch"));
    EXPECT_FALSE(GameTest::isShown("open"));
    GameTest::press("button_close");
    advanceClock(zr::game_params().chest_freechest_cooldown);
    const int gems = balance(zr::Resource::gems);
    GameTest::press("free_chest/state_availabled");
    EXPECT_GT(balance(zr::Resource::gems), gems);
    // Collecting starts the wait again, so the chest goes straight back to locked.
    EXPECT_TRUE(GameTest::isShown("free_chest/state_locked"));
}

TEST_F(Title, APreviewSumsTheAbilities) {
    const ChestPreview golden(*record<zr::DataChest>("golden"));
    // The range covers the abilities together under one key. A fixed amount, as in the training
    // chest below, is written as one number, not as "100-100".
    EXPECT_EQ(golden.amounts.at("ability"), "6-9");
    EXPECT_EQ(ChestPreview(*record<zr::DataChest>("training")).amounts.at("gold"), "100");
}

TEST_F(Title, TheFourthVictoryAsksForARating) {
    UserData::shared().write("victories", 4);
    show();
    // Waits for the window, since it need not be there on the first frame after show().
    GameTest::waitFor("rateus_layer");
}

} // namespace
