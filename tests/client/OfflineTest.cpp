/*
 * Exercises the client's requests with no server behind them, so each change must come from the
 * client itself. The tests set up balances, chest slots or abilities in the player's model, call
 * the controller, and then read back the model, the messages in the scene and the events that were
 * reported. Time moves only as far as a test advances it, which lets deadlines be checked to the
 * second. Messages have to be closed between steps, because an open one keeps the next from
 * appearing.
 */
#include "app/client/IRewardedVideoListener.h"
#include "app/client/WindowRoles.h"
#include "core/device/UserData.h"
#include "engine/widgets/Text.h"
#include "support/client/ClientTest.h"
#include "toolkit/resources/Localization.h"

namespace {

using testing::ElementsAre;

class Offline : public support::ClientTest {
protected:
    /// Closes the message, after checking what it says.
    static void expectMessage(const std::string& key) {
        EXPECT_EQ(find<engine::Text>("message").getString(), Localization::shared().locale(key));
        // Without this, a later message in the same test would be dropped and the old text would
        // be read again.
        scene().getChildByName("message_dialog")->removeFromParent();
    }

    static zr::SystemAbilities& abilities() { return *user().system_abilities; }
};

TEST_F(Offline, AbilityChangesApplyOnce) {
    const auto* mine = record<zr::DataAbility>("ability_mine");
    // Starting from zero makes the counts exact: the purchase gives 1, the first use gives 0, and
    // the second use must stay at 0 instead of reaching -1.
    abilities().find_model(mine)->storage_count = 0;
    balance(zr::Resource::gold) = mine->cost;
    controller().requestBuyAbility(mine);
    EXPECT_EQ(balance(zr::Resource::gold), 0);
    EXPECT_EQ(abilities().find_model(mine)->storage_count, 1);

    // Index -1 names no slot and must be ignored; the valid call after it shows that selection
    // still works.
    controller().requestSelectAbility(-1, mine);
    controller().requestSelectAbility(0, mine);
    EXPECT_EQ(abilities().slots[0]->data, mine);
    controller().requestConsumeAbility(mine);
    controller().requestConsumeAbility(mine);
    EXPECT_EQ(abilities().find_model(mine)->storage_count, 0);

    controller().requestUnselectAbility(mine);
    EXPECT_FALSE(abilities().is_ability_selected(mine));
    EXPECT_FALSE(scene().getChildByName("critical_error"));
}

TEST_F(Offline, TalliesAndFriendsAreAddedOnce) {
    // A change applied twice would show up here as a tally of 2, or as an id listed twice.
    controller().requestInfoCreateUnitInBattle("soldier_gunner");
    controller().requestAddFriend(7);
    controller().requestBlockFriendlyBattle(8);
    EXPECT_EQ(user().system_achievements->tasks.recruited_units["soldier_gunner"], 1);
    EXPECT_THAT(user().system_friends->friends->list, ElementsAre(7));
    EXPECT_THAT(user().system_friends->friends->blocked, ElementsAre(8));
}

TEST_F(Offline, AnUnblockThatChangesNothingIsNotSent) {
    // Player 8 was never blocked in this test, so the request has nothing to undo and must pass
    // without an error.
    controller().requestUnblockFriend(8);
    EXPECT_FALSE(scene().getChildByName("critical_error"));
}

TEST_F(Offline, TheShopSellsNothingAndReportsNoSpending) {
    balance(zr::Resource::gems) = 0;
    EXPECT_FALSE(controller().requestPurchaseNonInappProduct("gold_small"));
    expectMessage("dialog_has_not_gems");
    // With enough gems the purchase is still refused, so no spending may be reported; the first
    // half only shows that the balance is looked at before that.
    balance(zr::Resource::gems) = 1000;
    EXPECT_FALSE(controller().requestPurchaseNonInappProduct("gold_small"));
    EXPECT_FALSE(reported("currency_spent"));
}

TEST_F(Offline, OneChestOpensAtATimeAndAnnouncesItself) {
    const auto& slots = user().system_chests->slots;
    slots[0]->put(record<zr::DataChest>("wooden"));
    slots[1]->put(record<zr::DataChest>("iron"));
    const int seconds = slots[0]->data->open_diration;
    controller().requestRunOpeninigChest(0);
    controller().requestRunOpeninigChest(1);
    // No time has passed yet, so asking to open the chest leaves it counting down.
    controller().requestOpenChest(0);
    EXPECT_TRUE(slots[0]->is_process());
    EXPECT_FALSE(slots[1]->is_process());
    EXPECT_TRUE(reported("collect it! " + toStr(seconds + 1)));

    // The first chest has run its full time but has not been collected, and that alone frees the
    // second one to start. The number in each announcement is that chest's own duration plus one.
    advanceClock(seconds);
    controller().requestRunOpeninigChest(1);
    EXPECT_TRUE(slots[1]->is_process());
    EXPECT_TRUE(reported("collect it! " + toStr(slots[1]->data->open_diration + 1)));
}

TEST_F(Offline, ResearchSaysWhatItLacksAndCompletesByTheClock) {
    const auto* first = record<zr::DataTechnology>("hollow_points");
    balance(zr::Resource::gear_1) = 0;
    controller().requestResearchTechnology(first);
    expectMessage("dialog_has_not_gear");

    // Every currency is filled so that the second research can be refused for one reason only:
    // another is already under way.
    for (auto& [currency, amount] : user().system_resources->resources)
        amount = 1000;
    controller().requestResearchTechnology(first);
    controller().requestResearchTechnology(record<zr::DataTechnology>("field_rations"));
    expectMessage("dialog_other_technology_learning");

    int changes = 0;
    // Subscribed after the research has begun, so the count covers only what the clock brings
    // about. One second before the end it is 0, at the end it is 1, and a further second must not
    // complete the research again.
    subscriptions.add(MODEL().observerTechnologyChanged, this, [&](auto*) { ++changes; });
    advanceClock(user().system_technologies->get_research_duration(first) - 1);
    EXPECT_EQ(changes, 0);
    advanceClock(1);
    advanceClock(1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(user().system_technologies->technologies.at("hollow_points")->level, 1);
}

TEST_F(Offline, TheResultOpensOnceAndADrawCountsAsAVictory) {
    // A scene that can show battle results; it records the defeated side of each window it is
    // asked to open.
    struct Battle : SmartScene, IBattleResultScene {
        void openBattleResultWindow(const zr::Rewards&, Side defeated) override { results.push_back(defeated); }
        std::vector<Side> results;
    };
    const auto battle = engine::make<Battle>();
    run(battle);
    for (const Side defeated : {Side::player, Side::both})
        controller().requestFinishBattle(1, defeated, 60, "by_timer", "", "", 0, false, -1, false);
    // Both results have been shown by now, so a further notice of rewards must not open a third
    // window.
    MODEL().observerRewards.notify({});
    EXPECT_THAT(battle->results, ElementsAre(Side::player, Side::both));
    EXPECT_TRUE(reported("opponent_type:player,player_win:no"));
    EXPECT_EQ(UserData::shared().get<int>("defeats"), 1);
    EXPECT_EQ(UserData::shared().get<int>("victories"), 1);
}

TEST_F(Offline, ASearchChecksRatingChestsAndAbilities) {
    // The half second gives the search time to put up its message before the test looks for it.
    const auto fight = [](int area) {
        controller().runSearchOpponentScene(area, true, false, false);
        pass(0.5f);
    };
    fight(4);
    expectMessage("dialog_has_not_rating");

    // With every slot taken there is no room for a chest to be won, so the search stops at a
    // message and requests no scene until that is answered.
    for (const auto& slot : user().system_chests->slots)
        slot->put(record<zr::DataChest>("wooden"));
    fight(1);
    EXPECT_THAT(sceneRequests, testing::IsEmpty());
    tap(find("button_ok"));
    expectMessage("dialog_unable_to_receive_chest");

    // Leaves a slot empty while the player owns a charge that could fill it, which is what makes
    // the search ask once more. Answering with button_no goes on to the search and adds the second
    // request.
    abilities().slots[0]->clear();
    abilities().models.at("ability_airstrike")->storage_count = 1;
    fight(1);
    EXPECT_THAT(sceneRequests, ElementsAre("search 1"));
    tap(find("button_no"));
    EXPECT_THAT(sceneRequests, ElementsAre("search 1", "search 1"));
    EXPECT_EQ(controller().getMatchesCountForSession(), 2);
}

TEST_F(Offline, AMessageShowsKeysMarkedKeysAndPlainTextOneAtATime) {
    // The three forms of text: a whole key, a key between # signs inside other text, and text that
    // is no key. For example, "#button_no#!" has only the marked part replaced and becomes "No!".
    for (const auto& [text, shown] :
         {std::pair("button_yes", "Yes"), {"#button_no#!", "No!"}, {"As it is", "As it is"}}) {
        controller().showMessage(text);
        controller().showMessage("dropped");
        pass(0.5f);
        // The Back key must not close the message: its text is still read afterwards, and only
        // button_ok removes it.
        pressKey(engine::KeyCode::Back);
        pass(0.5f);
        EXPECT_EQ(find<engine::Text>("message").getString(), shown);
        tap(find("button_ok"));
        pass(0.5f);
        EXPECT_FALSE(scene().getChildByName("message_dialog"));
    }
}

TEST_F(Offline, OnlyTheWindowThatAskedIsRewardedAndOnlyOnce) {
    // Two windows exist at once, and each writes down its own calls, so a call that reaches the
    // wrong one is noticed.
    struct Window : IRewardedVideoListener {
        void reward() override { calls += "reward "; }
        void onVideoStart() override { calls += "start "; }
        void onVideoFinished() override { calls += "end "; }
        std::string calls;
    } below, asker;
    const std::string finished = "rewardedVideoFinished", closed = "rewardedVideoClosed";
    // Each case pairs the events that end a video with the calls expected. A repeated finish
    // rewards once but still ends twice, a finish that comes after the close is still rewarded,
    // and a close or a failed load alone gives nothing.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{finished, finished, closed}, "start reward end end "},
        {{closed, finished}, "start end reward end "},
        {{closed}, "start end "},
        {{"rewardedVideoFailedToLoad"}, "start end "},
    };
    for (const auto& [ending, expected] : cases) {
        phone.script.rewardedVideoEnding = ending;
        asker.showRewardedVideo("shop_gems");
        pass(2);
        // Emptying the record here keeps the cases independent of each other.
        EXPECT_EQ(std::exchange(asker.calls, ""), expected);
    }

    phone.script.videoAvailable = false;
    below.showRewardedVideo("slot");
    expectMessage("Video ads are not availabled now. Please try later.");
    // Covers both halves: this window heard nothing of the other one's videos, and its own refused
    // request did not start one.
    EXPECT_EQ(below.calls, "");
}

} // namespace
