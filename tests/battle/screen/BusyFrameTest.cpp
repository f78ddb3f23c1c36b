/*
 * Sets up crowded battles and watches the cost and the look of their frames. One test steps the
 * fight and holds the highest draw-call count to a limit; the other two are disabled, so gtest
 * runs them only on request, and they save screenshots for a person to compare. Those switch to
 * real drawing before they start a battle, and each picture shows the state that the steps before
 * it left.
 */
#include "engine/render/Renderer.h"
#include "support/battle/BattleSceneTest.h"
#include "toolkit/resources/Localization.h"

namespace {

class BusyFrame : public support::BattleSceneTest {
protected:
    /// Every kind of squad on both sides, closing in on each other in front of the player's camp.
    void startFight() {
        const char* abilities[] = {"ability_mine", "ability_desant", "ability_airstrike"};
        for (int slot = 0; slot < 3; ++slot) {
            const auto* ability = record<zr::DataAbility>(abilities[slot]);
            user().system_abilities->slots.at(slot)->data = ability;
            user().system_abilities->find_model(ability)->storage_count = 3;
        }
        start(4);
        float y = 700;
        for (const char* kind : {"soldier_gunner", "soldier_melee", "soldier_scout", "soldier_sniper",
                                 "soldier_jetpack", "soldier_siegetank", "soldier_ubertank"}) {
            // Seven pairs stand 100 apart, from y 700 to 1300, with 350 between the sides.
            // Selecting each player squad adds its markers to what a frame draws.
            input().selectSquad(addSquad({1000, y}, Side::player, kind));
            addSquad({1350, y}, Side::opponent, kind);
            y += 100;
        }
    }
};

TEST_F(BusyFrame, TakesAtMostSixtyDrawCalls) {
    startFight();
    int most = 0;
    for (int frame = 0; frame < 300; ++frame) {
        step();
        // The peak counts, not the mean: a single frame at 61 among the 300 fails the test.
        most = std::max(most, director().renderer().getDrawCalls());
    }
    RecordProperty("draw_calls", most);
    EXPECT_LE(most, 60);
}

TEST_F(BusyFrame, DISABLED_PicturesToLookAt) {
    for (const auto& [language, width] : {std::pair("en", 1920.f), std::pair("ru", 1440.f)}) {
        const std::string name = std::string("battle_") + language;
        Localization::shared().set(language);
        useRealDrawing({width, 1080});
        startFight();
        for (int frame = 0; frame < 25; ++frame)
            director().step(BattleScene::kLongestStep);
        hurt(*model().getCamp(Side::opponent), 640);
        // The finger stays down through the first picture, so that it shows a drag under way; the
        // lift comes after it.
        touch(engine::TouchPhase::Began, onScreen(hero().getPosition()));
        touch(engine::TouchPhase::Moved, {1100, 750});
        step(10);
        saveScreenshot(name + "_fight");
        touch(engine::TouchPhase::Ended, {1100, 750});
        tap(onScreen(kFreeSlot));
        setEnergy(90);
        step(20);
        saveScreenshot(name + "_menu");
        world().centerCamera(kEnemyCamp, 0);
        tap(find("button_settings"));
        step(20);
        saveScreenshot(name + "_settings");
        tap(find("button_resume"));
        hurt(*model().getCamp(Side::opponent), 0);
        // Thirty steps of 0.1 s give the result three seconds to come up.
        for (int frame = 0; frame < 30; ++frame)
            director().step(0.1f);
        saveScreenshot(name + "_result");
    }
}

TEST_F(BusyFrame, DISABLED_EveryAreaToLookAt) {
    useRealDrawing({1600, 720});
    for (int area = 0; area < 5; ++area) {
        start(configure(area));
        const Vec2 front = model().getCamp(Side::player)->getPosition() + Vec2(500, 0);
        for (const char* kind : {"soldier_gunner", "soldier_melee", "soldier_siegetank"}) {
            addSquad(battle().findFreePointAround(front, 150), Side::player, kind);
            // The enemies gather around a point 850 from the player's camp, 350 beyond the
            // player's own squads.
            addSquad(battle().findFreePointAround(front + Vec2(350, 0), 150), Side::opponent, kind);
        }
        for (int frame = 0; frame < 30; ++frame)
            director().step(BattleScene::kLongestStep);
        saveScreenshot("battle_area_" + toStr(area));
    }
}

} // namespace
