/*
 * Checks what the battle world lets the player see: fog, drawing order, camera, goal arrow and
 * minimap. The tests place squads, move the camera or set the model's _hideFog flag, let frames
 * pass so that the views catch up, and then ask the world or its nodes. One test draws for real
 * and compares pixels instead.
 */
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "scenes/battle/FogOfWar.h"
#include "scenes/battle/viewes/TurretSlotView.h"
#include "support/battle/BattleSceneTest.h"

namespace {

using World = support::BattleSceneTest;

TEST_F(World, OnlyThePlayersUnitsSeeAndTheirViewOutlastsThemBriefly) {
    start(0);
    const Vec2 post(2000, 300);
    addSquad({2000, 1700}, Side::opponent);
    const int squad = addSquad(post, Side::player, "soldier_melee");
    step();
    const Vec2 eye = model().getUnitFromSquad(squad)->getPosition();
    // The two points lie on either side of a sight radius of about 500, measured from where the
    // unit really stands.
    EXPECT_FALSE(world().isPointHidenByFog(eye + Vec2(495, 0)));
    EXPECT_TRUE(world().isPointHidenByFog(eye + Vec2(505, 0)));
    EXPECT_TRUE(world().isPointHidenByFog({2000, 1700}));

    for (const auto& unit : model().getSquad(squad))
        hurt(*unit, 0);
    // The view stays for a while after the last soldier falls: still there after 1.5 seconds, gone
    // by 2.5.
    pass(1.5f);
    EXPECT_FALSE(world().isPointHidenByFog(post));
    pass(1);
    EXPECT_TRUE(world().isPointHidenByFog(post));

    model()._hideFog[Side::player] = 1;
    step();
    EXPECT_FALSE(world().isPointHidenByFog({4000, 2000}));
}

TEST_F(World, FogLeavesNoTraceOfAnEnemyOrItsBar) {
    useRealDrawing({960, 540});
    start(0);
    const auto pixelsAround = [](Vec2 point) {
        const engine::Image picture = screenshot();
        // The picture is half the design size and its rows run downwards, so the design point
        // (960, 540) becomes column 480, row 540 - 270 = 270.
        const Vec2 centre = onScreen(point) / 2;
        std::vector<engine::Rgba> pixels;
        for (int y = -70; y < 30; ++y) {
            for (int x = -40; x < 40; ++x)
                pixels.push_back(picture.at(static_cast<int>(centre.x) + x, 540 - static_cast<int>(centre.y) + y));
        }
        return pixels;
    };
    const Vec2 hiddenPoint(1450, 900);
    const auto empty = pixelsAround(hiddenPoint);
    hurt(*model().getUnitFromSquad(addSquad(hiddenPoint, Side::opponent)), 1);
    step(2);
    EXPECT_TRUE(pixelsAround(hiddenPoint) == empty);

    model()._hideFog[Side::player] = 1;
    // Guards the comparison above: without fog the same patch must change, or it would not have
    // covered the enemy at all.
    EXPECT_FALSE(pixelsAround(hiddenPoint) == empty);
}

TEST_F(World, WhatStandsLowerIsDrawnInFrontAlsoAfterWalking) {
    start(0);
    const Unit& standing = *model().getUnitFromSquad(addSquad({1500, 1000}));
    const int walker = addSquad({1200, 1300});
    // A larger y means further back and a lower order. The walker starts behind at 1300 and must
    // pass in front on its way to 700.
    EXPECT_LT(model().getUnitFromSquad(walker)->getLocalZOrder(), standing.getLocalZOrder());
    battle().requestMoveSquad(walker, {1200, 700});
    EXPECT_TRUE(
        stepUntil([&] { return model().getUnitFromSquad(walker)->getLocalZOrder() > standing.getLocalZOrder(); }));
    EXPECT_EQ(model()._turretSlots.back()->getLocalZOrder(), -750);
}

TEST_F(World, SmallestMapFillsTheWidestScreen) {
    useHeadless({2400, 1080});
    start(configure(0));
    EXPECT_GE(onScreen(world().getWorldSize().toVec2()).x, 2399.5f);
}

TEST_F(World, ACameraMoveInTheFrameOfAJumpGoesOnFromTheJump) {
    start(0);
    const Vec2 middle = world().getWorldSize().toVec2() / 2;
    const Vec2 nudge(-100, 40);
    // Both calls come before the next frame, so the nudge has to add to the jump and not to the
    // old position.
    world().centerCamera(middle, 0);
    world().moveCamera(nudge);
    step();
    EXPECT_THAT(onScreen(middle), support::IsNear(director().getDesignSize().toVec2() / 2 + nudge, 0.5f));
}

TEST_F(World, ArrowPointsToTheEnemyCampUntilItIsInSight) {
    start(0);
    const engine::Node& arrow = find("goal_arrow");
    EXPECT_TRUE(arrow.isVisible());
    EXPECT_EQ(arrow.getPosition().x, 1920 - 200);
    world().centerCamera(kEnemyCamp, 0);
    step(3);
    // Centring on the camp is not enough while fog covers it.
    EXPECT_TRUE(arrow.isVisible());
    model()._hideFog[Side::player] = 1;
    step(2);
    EXPECT_FALSE(arrow.isVisible());
}

TEST_F(World, MinimapHidesFoggedEnemiesAndBearsANeutralCamp) {
    start(0, R"(<camp side="neutral" pos="2000x300"/>)");
    const auto markers = [] {
        step(2);
        const auto& all = findNodeWithName(&find("minimap"), "objects")->getChildren();
        return std::ranges::count_if(all, [](const auto& marker) { return marker->isVisible(); });
    };
    // Two for the player's camp, one each for its barracks and for the neutral camp.
    EXPECT_EQ(markers(), 4);
    addSquad({2000, 1800}, Side::opponent);
    EXPECT_EQ(markers(), 4);
    model()._hideFog[Side::player] = 1;
    // The squad that added nothing under fog is now among the three new markers.
    EXPECT_EQ(markers(), 7);
}

} // namespace
