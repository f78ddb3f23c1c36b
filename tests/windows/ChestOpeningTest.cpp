/*
 * Opens chests and follows how their rewards are revealed one after another. Most tests build a
 * reward list by hand and pass it straight to the window, while one takes the free chest from the
 * server and compares the gold shown with the gold received. Time and taps are advanced
 * separately, since a tap either completes the current reveal or moves to the next reward.
 */
#include "model/rewards/RewardKinds.h"
#include "support/launch/GameTest.h"
#include "toolkit/widgets/SpineNode.h"

namespace {

// The member pointer picks the table of candidates to fill. A single candidate of weight 1 leaves
// the draw no choice, and an empty name leaves the table empty, which gives a reward with nothing
// to draw.
template <class Reward>
IntrusivePtr<zr::DataReward> drawn(zr::Weights Reward::*candidates, const std::string& name, int count) {
    const auto reward = make_intrusive<Reward>();
    if (!name.empty())
        ((*reward).*candidates)[name] = 1;
    reward->range.count = count;
    return reward;
}

IntrusivePtr<zr::DataReward> charges(const std::string& ability, int count) {
    return drawn(&zr::DataRewardAbility::abilities, ability, count);
}

IntrusivePtr<zr::DataReward> cards(const std::string& hero, int count) {
    return drawn(&zr::DataRewardUnitCards::units, hero, count);
}

IntrusivePtr<zr::DataReward> gold(int count) {
    const auto reward = make_intrusive<zr::DataRewardScore>();
    reward->resource = zr::Resource::gold;
    reward->range.count = count;
    return reward;
}

class ChestOpening : public support::GameTest {
protected:
    // The rewards go directly to the window, so what it shows is known without asking the server.
    static void open(const zr::Rewards& rewards, const std::string& chest = "silver") {
        controller().openWindowOpenChest(zr::DataStorage::shared().get<zr::DataChest>(chest), rewards);
    }

    static void tapScreen() { tap(waitFor("chest_open_layer/next")); }

    /// The picture, the name and the amount; the texts only once they can be read.
    static std::string revealed() {
        // The attachment in the "icons" slot of the skeleton names the picture. While the name is
        // still fading in, the result is "gold" alone; at full opacity it becomes "gold Gold 120".
        std::string picture = find<SpineNode>("chest_spine").getAttachmentName("icons");
        if (waitFor("chest_open_layer/name").getOpacity() < 255)
            return picture;
        return picture + " " + textOf("chest_open_layer/name") + " " + textOf("chest_open_layer/count");
    }

    static bool announcesNewHero() { return waitFor("chest_open_layer/new_hero").getOpacity() > 0; }
};

TEST_F(ChestOpening, TheServersFreeChestIsTappedThroughAndPaysOut) {
    start();
    cheat("<RequestCheatBoostFreeChest/>");
    const int before = balance(zr::Resource::gold);
    press("free_chest/state_availabled");
    waitFor("chest_open_layer");

    std::set<std::string> seen;
    // The bound turns a window that refuses to close into a failure instead of an endless loop.
    for (int taps = 0; taps < 12 && isShown("chest_open_layer"); ++taps) {
        pass(1.5f);
        seen.insert(revealed());
        press("chest_open_layer/next");
    }
    EXPECT_FALSE(isShown("chest_open_layer"));
    // The amount is random for the test, so it is worked out from the balance before and after.
    EXPECT_THAT(seen, testing::Contains("gold Gold " + toStr(balance(zr::Resource::gold) - before)));
}

TEST_F(ChestOpening, AnEarlyTapFinishesTheRevealAndALaterOneMovesOn) {
    start();
    open({gold(120), charges("ability_mine", 2)});
    // At 0.7 seconds the picture is there but its text is not yet opaque. The first tap completes
    // the text, and the second brings up the next picture.
    pass(0.7f);
    EXPECT_EQ(revealed(), "gold");
    tapScreen();
    EXPECT_EQ(revealed(), "gold Gold 120");

    tapScreen();
    EXPECT_EQ(revealed(), "ability_mine");
    tapScreen();
    EXPECT_EQ(revealed(), "ability_mine Mine x2");
    press("chest_open_layer/next");
    EXPECT_FALSE(isShown("chest_open_layer"));
}

TEST_F(ChestOpening, AHeroIsAnnouncedOnlyTheFirstTime) {
    start();
    // The gold comes first so that each round below can begin with a tap that moves on to a hero.
    // The second round meets the same hero again.
    open({gold(1), cards("hero_commander", 3), cards("hero_commander", 1)});
    for (const bool isNew : {true, false}) {
        pass(2);
        tapScreen();
        pass(2);
        EXPECT_EQ(announcesNewHero(), isNew);
        EXPECT_THAT(revealed(), testing::StartsWith("hero_commander Commander x"));
    }
}

TEST_F(ChestOpening, RewardsWithoutARecordAreSkippedAndEightAreReported) {
    start();
    zr::Rewards rewards{charges("", 1), cards("", 1), charges("ability_mine", 4)};
    for (int amount = 901; amount <= 909; ++amount)
        rewards.push_back(gold(amount));
    open(rewards);
    pass(1.5f);
    EXPECT_EQ(revealed(), "ability_mine Mine x4");
    // The two empty rewards do not use up places in the report. The mine and the gold from 901 to
    // 907 make eight, so 908 is left out.
    EXPECT_TRUE(reported("ability_mine:4") && reported("gold:907"));
    EXPECT_FALSE(reported("gold:908"));

    pressKey(engine::KeyCode::Back);
    settle();
    // With nothing at all to show, the window must still open and close on a tap.
    open({cards("", 1)});
    pass(1.5f);
    press("chest_open_layer/next");
    EXPECT_FALSE(isShown("chest_open_layer"));
}

TEST_F(ChestOpening, DrawsANewHero) {
    start({.pixels = {960, 720}, .language = "ru", .draws = true});
    open({gold(120), cards("hero_elizabeth", 3)}, "golden");
    settle();
    for (int taps = 0; taps < 3; ++taps)
        tapScreen();
    saveScreenshot("chest_new_hero");
    EXPECT_TRUE(announcesNewHero());
}

} // namespace
