/*
 * Checks two overlays for developers in a running game with a test server. The matchmaking monitor
 * is fed by a second player's announcements, and its button has to bring the user into the same
 * area's search. The mock-up is a picture laid over a scene, worked by keys and the wheel, and it
 * must not outlive that scene.
 */
#include "app/client/Model.h"
#include "engine/input/EventDispatcher.h"
#include "model/DataStorage.h"
#include "support/launch/GameTest.h"
#include "tutorial/developer/MakeupHelper.h"
#include "tutorial/developer/MatchmakingMonitor.h"

namespace {

using namespace support;
using DeveloperOverlays = GameTest;

TEST_F(DeveloperOverlays, TheMonitorShowsWhoSearchesAndJoinsWithARatingOfThatArea) {
    start();
    cheat("<RequestCheatAddRating count='30'/>");
    waitFor("title_layer").addChild(MatchmakingMonitor::create());
    // A second player on the server plays the one who searches, so the monitor learns of the
    // search through the server as it would from a stranger.
    const auto searcher = server.registerPlayer();
    const auto announce = [&](const std::string& event) {
        server.ask(searcher, "<RequestMonitor code='matchmaking_" + event + "' area_index='3'/>");
    };
    announce("start");
    EXPECT_EQ(textOf("dialog/area"), "Area: 3");
    announce("end");
    EXPECT_TRUE(stepUntil([] { return !isShown("dialog/area"); }));

    // The end took the entry away, so the search is announced again before its button can be
    // pressed.
    announce("start");
    press("button_connect");
    waitForScene("search_scene");
    const auto& areas = zr::DataStorage::shared().area_infoes;
    // Area 3 is open to the user only from its own threshold up, and a rating beyond that of area
    // 4 would belong to the next one.
    EXPECT_GE(user().get_rating(), areas.at("3").rating_to_inlock);
    EXPECT_LE(user().get_rating(), areas.at("4").rating_to_inlock);
}

TEST_F(DeveloperOverlays, TheMockUpFadesWithTheWheelAndGoesWithItsScene) {
    // The picture bears the name of the layer it covers and has to exist before the mock-up is
    // opened.
    writeImage("dev/title_layer.png", engine::Image(8, 8, engine::kWhite));
    start();
    MakeupHelper::create();
    pressKey(engine::KeyCode::F2);
    director().events().dispatchScroll(-1, {});
    EXPECT_EQ(waitFor("mock_up").getOpacity(), 205);

    pressKey(engine::KeyCode::F12);
    waitForScene("title_scene");
    EXPECT_EQ(director().getDesignSize(), engine::Size(1440, 1080));
    // The scene was made anew in the other size and the mock-up went with the old one. The key
    // must still work, so whatever listens for it cannot belong to that scene.
    EXPECT_FALSE(lookUp("makeup"));
    pressKey(engine::KeyCode::F2);
    EXPECT_TRUE(lookUp("makeup"));
}

} // namespace
