/*
 * Checks placeMenu on plain rectangles, without a scene. It takes a building's point, the menu's
 * extent around its anchor and the screen with its bars and panels, and returns where the anchor
 * goes. Rectangles are x, y, width and height, with y growing upwards. Bars must be cleared where
 * there is room, panels only when that costs little.
 */
#include "scenes/battle/ui/MenuPlacement.h"

#include <gtest/gtest.h>

namespace {

using engine::Rect;
using engine::Vec2;

constexpr Rect kScreen{0, 0, 1000, 800};
// A menu reaching 100 from its anchor each way.
constexpr Rect kExtent{-100, -100, 200, 200};
constexpr Rect kTopBar{0, 700, 1000, 100};
constexpr Rect kCorner{0, 600, 300, 200};
constexpr Rect kLowPanel{0, 0, 1000, 150};
constexpr Rect kTallPanel{0, 0, 1000, 400};
constexpr Rect kAlmostAll{0, 100, 1000, 700};

TEST(MenuPlacement, TakesTheNearestPlaceOnTheScreenOffTheBarsAndOffThePanelsWhenThatIsNotMuchFurther) {
    // Beside the corner, going right takes 120 (280 to 400) and going down 180 (680 to 500), so
    // right wins. The low panel ends at 150 and is cleared by a shift of 50; the tall one would
    // need 300, over the limit of 100, so the menu stays.
    const struct {
        const char* what;
        Vec2 building;
        std::vector<Rect> bars;
        std::vector<Rect> panels;
        Vec2 menu;
    } rows[] = {
        {"in the open", {500, 400}, {kTopBar}, {}, {500, 400}},
        {"at the left edge", {50, 400}, {}, {}, {100, 400}},
        {"under the top bar", {500, 650}, {kTopBar}, {}, {500, 600}},
        {"beside a corner, nearer to its side than to its bottom", {280, 680}, {kCorner}, {}, {400, 680}},
        {"below the screen, taking the menu along", {500, -50}, {}, {}, {500, 50}},
        {"near a panel", {500, 200}, {kTopBar}, {kLowPanel}, {500, 250}},
        {"deep in a panel", {500, 200}, {kTopBar}, {kTallPanel}, {500, 200}},
        {"where the bars leave no room", {500, 400}, {kAlmostAll}, {}, {500, 400}},
    };
    for (const auto& row : rows) {
        const Vec2 menu = placeMenu(row.building, kExtent, {kScreen, row.bars, row.panels, 100});
        EXPECT_NEAR(menu.x, row.menu.x, 0.01f) << row.what;
        EXPECT_NEAR(menu.y, row.menu.y, 0.01f) << row.what;
    }
}

TEST(MenuPlacement, StandsAgainstABarWhateverTheRoundingOfItsEdges) {
    // Sizes measured on the screen are seldom whole; a menu set against a bar must not be taken for covering it.
    for (int step = 0; step < 200; ++step) {
        const float reach = 100 + 0.37f * static_cast<float>(step);
        const Rect extent{-reach, -0.9f * reach, 2 * reach, 1.8f * reach};
        const float barFoot = 990.13f - 0.29f * static_cast<float>(step);
        const std::vector<Rect> bars{{200, barFoot, 900, 1080 - barFoot}};
        // At step 0 the bar's foot is 990.13 and the menu reaches 90 up, so it belongs at 900.13,
        // touching the bar.
        const Vec2 menu = placeMenu({600, barFoot - 10}, extent, {{0, 0, 1350, 1080}, bars, {}, 80});
        EXPECT_NEAR(menu.x, 600, 0.01f) << "a reach of " << reach;
        EXPECT_NEAR(menu.y, barFoot - extent.maxY(), 0.01f) << "a reach of " << reach;
    }
}

} // namespace
