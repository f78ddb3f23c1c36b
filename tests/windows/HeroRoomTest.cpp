/*
 * Drives the hero room in a running client against a server process: tests press controls by node
 * path, read labels back and compare skill levels and balances. Levels read right after a press
 * are the client's own, while those read after fetchPlayer() come from the server, so training
 * that never arrived would be missing there. Cards decide which heroes are won and which upgrades
 * are on offer, so they are handed out before the room is opened.
 */
#include "engine/render/ProgressTimer.h"
#include "support/launch/GameTest.h"
#include "toolkit/nodes/LayerExt.h"
#include "toolkit/widgets/Button.h"

#include <csignal>

namespace {

using testing::ElementsAre;

class HeroRoom : public support::GameTest {
protected:
    // Looks the card up afresh on each call, because fetchPlayer() replaces the player and a
    // reference kept across it could be stale.
    static zr::ModelUnit& card(const std::string& hero = "hero_gregory") {
        return *user().system_cards->units.at(hero);
    }

    // Levels keep the order of the card's skills, so training skill_2 alone reads as 0, 0, 1.
    static std::vector<int> skills(const std::string& hero = "hero_gregory") {
        std::vector<int> levels;
        for (const auto& skill : card(hero).skills)
            levels.push_back(skill->level);
        return levels;
    }

    static void giveCards(const std::string& hero, int count) {
        cheat("<RequestCheatUnitCardAdd data='" + hero + "' cards='" + toStr(count) + "'/>");
    }

    /// Replaces the client's player with the server's.
    static void fetchPlayer() { cheat("<RequestCheatAddRating count='0'/>"); }
    static bool canTrain(int skill) {
        return dynamic_cast<Button&>(waitFor("skill_" + toStr(skill) + "/add")).isEnabled();
    }
    static void close() { press("heroroom_layer/header/button_close"); }
};

TEST_F(HeroRoom, LevelsAndTrainingReachTheServerAndSurviveItsAnswers) {
    start();
    giveCards("hero_gregory", 3);
    press("hero_view");
    const std::string health = textOf("stats/health/current");
    press("skill_2/add");
    EXPECT_NE(textOf("stats/health/current"), health);
    // The one point at hand went into skill 2, so skill 0 stays locked until the upgrade brings
    // another.
    EXPECT_FALSE(canTrain(0));

    press("button_upgrade");
    EXPECT_EQ(textOf("level_value"), "2");
    EXPECT_EQ(balance(zr::Resource::gold), 60);
    EXPECT_EQ(textOf("cards/collected"), "0/3");
    EXPECT_FALSE(isShown("button_upgrade"));
    EXPECT_THAT(skills(), ElementsAre(0, 0, 1));

    press("skill_0/add");
    EXPECT_TRUE(isShown("skill_0/dots/0/on") && isShown("skill_0/dots/1/off"));
    pressKey(engine::KeyCode::Back);
    fetchPlayer();
    EXPECT_THAT(skills(), ElementsAre(1, 0, 1));
}

TEST_F(HeroRoom, TrainingSurvivesAPurchaseMadeMeanwhile) {
    start();
    giveCards("hero_gregory", 3);
    press("hero_view");
    press("button_upgrade");
    press("skill_2/add");
    // Skill 2 is trained before the purchase and skill 0 after it, so a purchase answer that wiped
    // out either would leave a zero in the final list.
    ASSERT_TRUE(controller().requestPurchaseNonInappProduct("gold_small"));
    settle();
    press("skill_0/add");
    close();
    fetchPlayer();
    EXPECT_THAT(skills(), ElementsAre(1, 0, 1));
}

TEST_F(HeroRoom, AResetHoldsEvenWhenTheRoomClosesBeforeItsAnswer) {
    start();
    giveCards("hero_gregory", 1);
    press("hero_view");
    press("skill_1/add");
    close();
    press("hero_view");
    press("button_reset_skills");

    // The pointer keeps the room alive through its own dismissal. The room is told to go straight
    // after the click, and settle() runs only then, so the answer comes too late to find it open.
    const IntrusivePtr<LayerExt> room = &find<LayerExt>("heroroom_layer");
    find<Button>("button_reset").simulateClick();
    room->disappearance(true);
    settle();
    fetchPlayer();
    EXPECT_THAT(skills(), ElementsAre(0, 0, 0));
    EXPECT_EQ(balance(zr::Resource::gems), 40);
    EXPECT_FALSE(isShown("heroroom_layer"));
}

TEST_F(HeroRoom, OnlyAWonHeroCanBeSelectedAndIsShownFirst) {
    start();
    press("hero_view");
    press("heroes_menu/hero_elizabeth/show");
    EXPECT_EQ(textOf("heroname"), "Elizabeth");
    EXPECT_TRUE(isShown("label_unavailabled"));
    EXPECT_FALSE(isShown("button_select") || isShown("button_ok") || canTrain(0));
    close();

    // One card is enough to win the hero. The room then opens on Commander, though only the press
    // on button_select makes it the selected one.
    giveCards("hero_commander", 1);
    press("hero_view");
    EXPECT_EQ(textOf("heroname"), "Commander");
    press("skill_1/icon");
    EXPECT_EQ(textOf("skill_description/name"), "Rocket Barrage");
    press("close_skill");
    press("hero_commander/button_select");
    EXPECT_EQ(user().selected_hero->name, "hero_commander");
    EXPECT_TRUE(isShown("hero_commander/selected_marker"));
    EXPECT_FALSE(isShown("hero_gregory/selected_marker") || isShown("button_select"));
}

TEST_F(HeroRoom, TheTopOfAShortLadderIsFullAndSkillsStopAtTheirTop) {
    start();
    // With nine entries in the ladder, level 8 is the top: the progress shows full and no upgrade
    // is offered.
    zr::DataStorage::shared().cards_ladders.at("default").cards.resize(9);
    card().level = 8;
    press("hero_view");
    EXPECT_EQ(dynamic_cast<engine::ProgressTimer&>(waitFor("cards/progress")).getPercentage(), 100);
    EXPECT_TRUE(isShown("hero_gregory/cards_progress/progress_full"));
    EXPECT_FALSE(isShown("button_upgrade") || isShown("arrow_upgrade"));

    // Six taps against a top of five: the last must change nothing, and points must remain for
    // skill 1.
    for (int taps = 0; taps < 6; ++taps)
        press("skill_0/add");
    EXPECT_THAT(skills(), ElementsAre(5, 0, 0));
    EXPECT_TRUE(canTrain(1));
}

TEST_F(HeroRoom, ALostConnectionLeavesNoSpinner) {
    start();
    giveCards("hero_gregory", 3);
    press("hero_view");
    server.stop(SIGTERM);
    press("button_upgrade");
    waitFor("critical_error");
    EXPECT_FALSE(isShown("spinner_request"));
}

} // namespace
