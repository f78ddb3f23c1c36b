/*
 * Launches the whole game in each look from support::everyLook() and walks it from the loader
 * through consent, the title screen and a chest dialog to the rating window, saving a picture at
 * each stop. Between pictures it measures the listed controls and the offers in world coordinates.
 * The steps form one continuous run, so each relies on the screen that the step before it left
 * open.
 */
#include "engine/widgets/PageView.h"
#include "support/launch/GameTest.h"
#include "support/launch/Looks.h"
#include "toolkit/nodes/NodeLookup.h"
#include "windows/rateus/WindowRateUs.h"

namespace {

class TitleLooks : public support::GameTest, public testing::WithParamInterface<support::Look> {
protected:
    /// Saves the screen for a person to judge, and checks that it fits.
    static void shoot(const std::string& screen) {
        // The name of the look ends the file name, so pictures of the same screen in different
        // looks do not overwrite one another.
        saveScreenshot(screen + "_" + GetParam().name);
        support::expectFits(scene(), screen);
    }

    // Waits for the node, then carries its own rectangle, which starts at zero, through its world
    // transform. Scale and offset of the parents are thus counted, and the result can be compared
    // with nodes elsewhere in the tree.
    static engine::Rect boundsOf(const std::string& name) {
        const engine::Node& node = waitFor(name);
        return node.getNodeToWorldTransform().apply(engine::Rect({}, node.getContentSize()));
    }
};

TEST_P(TitleLooks, EveryControlIsOnTheScreenAndClearOfTheOthers) {
    launch({.pixels = GetParam().pixels,
            .language = GetParam().language,
            .draws = true,
            .consented = false,
            .tutorialsComplete = false});
    step(8);
    shoot("loader");
    waitFor("button_accept");
    settle();
    shoot("consent");
    press("button_accept");
    waitForScene("title_scene");
    settle();
    shoot("title_new");

    std::vector<std::pair<std::string, engine::Rect>> placed;
    for (const char* name : {"bt_settings", "player_rating", "bank", "hero_view", "bt_ammo", "bt_technologies",
                             "banners", "bt_shop", "bt_achievements", "bt_friends", "free_chest", "chests/0",
                             "chests/3", "button_fight", "areas", "button_skip_tutorial"}) {
        const engine::Rect bounds = boundsOf(name);
        const engine::Rect screen({}, director().getDesignSize());
        // Two opposite corners are enough, since the bounds are an upright rectangle.
        EXPECT_TRUE(screen.contains({bounds.minX(), bounds.minY()}) && screen.contains({bounds.maxX(), bounds.maxY()}))
            << name;
        // Each control is compared with those placed before it, so a pair is tested once: 16 names
        // make 120 pairs.
        for (const auto& [other, otherBounds] : placed)
            EXPECT_FALSE(bounds.intersects(otherBounds)) << name << " covers " << other;
        placed.emplace_back(name, bounds);
    }

    press("button_skip_tutorial");
    waitForScene("title_scene");
    const auto& slots = user().system_chests->slots;
    // The start time decides the state: a start 100 seconds ago is recent, 0 leaves the golden
    // chest locked, and 1 lies so far back that the wooden chest has had its time.
    const std::pair<const char*, int> chests[] = {{"silver", CURRENT_TIME() - 100}, {"golden", 0}, {"wooden", 1}};
    for (int index = 0; const auto& [chest, started] : chests) {
        slots[index]->put(zr::DataStorage::shared().get<zr::DataChest>(chest));
        slots[index]->time_start_open = started;
        // Notifies last, when both the chest and its time are set. The postfix increment sends
        // this slot's index and then moves on to the next.
        MODEL().observerChestSlotChanged.notify(index++);
    }
    press("new_turret_gun");
    // The offers are judged at rest, where one whole card fills their strip and its neighbours lie outside it.
    const auto& offers = find<engine::PageView>("offers");
    const engine::Rect strip = boundsOf("offers");
    const auto cardOf = [&](int page) {
        const engine::Node& card = *findNodeWithName(offers.getPage(page), "button");
        return card.getNodeToWorldTransform().apply(engine::Rect({}, card.getContentSize()));
    };
    const auto shown = [&] { return cardOf(offers.getCurrentPageIndex()); };
    // ASSERT stops the test here if the card never comes to rest, as the measurements below would
    // mean nothing on a moving strip.
    ASSERT_TRUE(stepUntil([&] { return std::abs(shown().minX() - strip.minX()) < 0.5f; }));
    EXPECT_NEAR(shown().size.width, strip.size.width, 1);
    for (int page = 0; page < offers.getPageCount(); ++page) {
        if (page != offers.getCurrentPageIndex()) {
            // A neighbour may touch the strip by less than one unit, which leaves room for
            // rounding.
            EXPECT_LT(cardOf(page).intersection(strip).size.width, 1) << "offer " << page;
        }
    }
    shoot("title");
    if (GetParam().isRussian()) {
        const std::string duration = textOf("chests/2/state_locked/time");
        // Slot 1 holds the golden chest and is shown as chests/2. A Latin small letter in its
        // duration, such as the h in "3h", would be a unit left untranslated.
        EXPECT_EQ(duration.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << duration;
    }
    press("chests/2");
    shoot("chest_dialog");
    press("button_close");
    controller().openWindowRateUs();
    settle();
    press("stars/3");
    shoot("rate_us");
}

INSTANTIATE_TEST_SUITE_P(Screens, TitleLooks, testing::ValuesIn(support::everyLook()), support::lookName);

} // namespace
