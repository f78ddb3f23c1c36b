/*
 * Follows research through the technology window: starting it, paying to finish it, waiting for
 * the clock, and being refused. The same action button starts, boosts or buys depending on the
 * state of the technology and of the others, so the order of the act() calls carries the meaning
 * of each test. Levels are read from the client's player, and the purse is filled only where a
 * test needs to pay for more than the starting balance allows.
 */
#include "support/launch/GameTest.h"

namespace {

class ResearchWindow : public support::GameTest {
protected:
    ResearchWindow() { start(); }

    static void openWithFullPurse() {
        for (const std::string currency : {"gold", "gear_1", "gear_2"})
            cheat("<RequestCheatAddResource resource='" + currency + "' count='900'/>");
        press("bt_technologies");
    }

    // Does whatever the dialog offers at that moment. On an idle technology the first call starts
    // a level and a second one finishes it at once.
    static void act(const std::string& technology) {
        press(technology + "/button");
        press("button_technology_action");
    }

    static int level(const std::string& name) { return user().system_technologies->technologies.at(name)->level; }
};

TEST_F(ResearchWindow, ResearchIsStartedBoostedAndBoughtBesideAnother) {
    openWithFullPurse();
    for (const auto& [name, technology] : zr::DataStorage::shared().technologies)
        EXPECT_TRUE(isShown(name)) << "the tree lacks " << name;

    act("field_rations");
    EXPECT_TRUE(isShown("field_rations/process") && isShown("field_rations/dots_7/learn/1"));
    // Field Rations is still being researched, so this dialog offers an outright purchase: the
    // level arrives with the press, with no process in between.
    press("forced_march/button");
    EXPECT_NE(textOf("duration_container/duration"), "");
    EXPECT_TRUE(isShown("button_technology_action/normal/cost_container"));
    press("button_technology_action");
    EXPECT_EQ(level("forced_march"), 1);

    act("field_rations");
    EXPECT_EQ(level("field_rations"), 1);
    EXPECT_FALSE(isShown("field_rations/process") || isShown("field_rations/dots_7/learn/2"));
}

TEST_F(ResearchWindow, ALevelThatEndsByTheClockOpensTheNextTechnology) {
    openWithFullPurse();
    // Starts and then boosts level 1, which is one short of what Field Medics asks for.
    act("field_rations");
    act("field_rations");
    press("field_medics/button");
    EXPECT_EQ(textOf("unavailabled/requirements"), "Field Rations, level 2");
    EXPECT_FALSE(isShown("button_technology_action"));
    pressKey(engine::KeyCode::Back);
    settle();

    act("field_rations");
    // Moves the start into the past instead of waiting, so the level ends by the clock and not by
    // a boost. The next technology must then open without another press.
    user().system_technologies->technologies.at("field_rations")->start_production_time -= 3600;
    waitFor("field_medics/back_availabled");
    EXPECT_EQ(level("field_rations"), 2);
}

TEST_F(ResearchWindow, AShortageIsRedAndItsMessageTakesTheDialogsPlace) {
    press("bt_technologies");
    press("field_rations/button");
    // The starting gold covers the cost and the gears do not, so only the gear's figure leaves
    // white.
    EXPECT_EQ(waitFor("cost_container/gold/value").getColor(), engine::kWhite);
    EXPECT_NE(waitFor("cost_container/gear_1/value").getColor(), engine::kWhite);
    press("button_technology_action");
    EXPECT_TRUE(isShown("message_dialog"));
    EXPECT_FALSE(lookUp("dialog_technology_info"));
}

TEST_F(ResearchWindow, ATechnologyThatThePlayerLacksIsComingSoon) {
    // Removed before the window opens: the technology stays in the game's data, so it is still
    // drawn, but the player has no entry for it.
    user().system_technologies->technologies.erase("volunteers");
    press("bt_technologies");
    press("volunteers/button");
    EXPECT_TRUE(isShown("volunteers/coming_soon"));
    EXPECT_FALSE(lookUp("dialog_technology_info"));
}

TEST_F(ResearchWindow, ItMayGoWhileARequestIsOnItsWay) {
    openWithFullPurse();
    controller().requestResearchTechnology(zr::DataStorage::shared().get<zr::DataTechnology>("field_rations"));
    // The window goes before settle() lets the answer in, and the research must still be entered
    // for the player.
    lookUp("technology_window")->removeFromParent();
    settle();
    EXPECT_TRUE(user().system_technologies->has_any_researching_techonology());
}

} // namespace
