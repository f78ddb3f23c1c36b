#include "base/Format.h"
#include "scenes/battle/Screen.h"
#include "scenes/battle/components/ComponentBarracks.h"
#include "scenes/battle/viewes/TurretSlotView.h"
#include "support/battle/BattleSceneTest.h"
#include "toolkit/nodes/DrawnBounds.h"
#include "toolkit/resources/Localization.h"

namespace {

using engine::Rect;
using support::IsNear;

struct Shape {
    const char* name;
    engine::Size pixels;
};

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

constexpr Shape kShapes[] = {
    {"4x3", {1440, 1080}}, {"5x4", {1280, 1024}}, {"16x9", {1920, 1080}}, {"20x9", {2400, 1080}}};

/// Further off, the building leaves the ring's hole.
constexpr float kStandsAside = 80;

// Those that tell what the menu can buy, and the rest of the HUD.
constexpr const char* kBars[] = {"score", "victory", "button_settings"};
constexpr const char* kPanels[] = {"minimap", "abilities_bar", "hero_panel"};

/// Edges that touch do not overlap.
bool overlaps(const Rect& a, const Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

std::string describe(const Rect& rect) {
    return engine::format("%.0f..%.0f x %.0f..%.0f", rect.minX(), rect.maxX(), rect.minY(), rect.maxY());
}

/// The HUD and the unit menu on real levels, at the screen shapes of phones and monitors.
class ScreenShapes : public support::BattleSceneTest, public testing::WithParamInterface<Shape> {
protected:
    std::vector<TurretSlotView*> ownSlots() const {
        std::vector<TurretSlotView*> slots;
        for (const auto& slot : model()._turretSlots) {
            if (slot->getSide() == Side::player)
                slots.push_back(slot.get());
        }
        return slots;
    }

    /// As a tap on it does.
    void openOn(TurretSlotView& slot) const {
        const Unit* building = slot.getUnit();
        if (const auto barracks = building ? building->findComponent<ComponentBarracks>() : nullptr)
            barracks->showUi();
        else
            battle().openBuildTurretMenu(&slot);
    }

    static Rect screenRect() { return {{}, director().getDesignSize()}; }

    static Rect boundsOf(const std::string& name) {
        const auto drawn = drawnBounds(find(name));
        return drawn ? *drawn : Rect();
    }

    static bool isOnScreen(const Rect& rect) {
        return screenRect().contains(rect.origin) && screenRect().contains({rect.maxX(), rect.maxY()});
    }

    /// Fails with every bar that the menu covers.
    static void expectClear(const std::string& where) {
        const Rect menu = boundsOf("menu_unit");
        EXPECT_TRUE(isOnScreen(menu)) << where << ": the menu's " << describe(menu) << " leaves the screen";
        for (const char* part : kBars)
            EXPECT_FALSE(overlaps(menu, boundsOf(part))) << where << ": the menu covers " << part;
    }
};

TEST_P(ScreenShapes, HudPartsStayOnTheScreenAndClearOfEachOther) {
    useHeadless(GetParam().pixels);
    start(configure(3));
    std::vector<const char*> parts(std::begin(kBars), std::end(kBars));
    parts.insert(parts.end(), std::begin(kPanels), std::end(kPanels));
    std::vector<std::pair<const char*, Rect>> placed;
    for (const char* part : parts) {
        const Rect bounds = boundsOf(part);
        EXPECT_TRUE(isOnScreen(bounds)) << part << " at " << describe(bounds);
        for (const auto& [other, otherBounds] : placed)
            EXPECT_FALSE(overlaps(bounds, otherBounds)) << part << " covers " << other;
        placed.emplace_back(part, bounds);
    }
}

TEST_P(ScreenShapes, EveryMenuOfACampKeepsToTheScreenAndOffTheHud) {
    useHeadless(GetParam().pixels);
    for (const int area : {0, 1, 2, 3, 4}) {
        for (const bool left : {true, false}) {
            start(configure(area, left));
            for (TurretSlotView* slot : ownSlots()) {
                // The slot before the camera, and at each edge of the screen as far as the camera goes.
                for (const Vec2 aside : {Vec2(), Vec2(0, 450), Vec2(0, -450), Vec2(900, 0), Vec2(-900, 0)}) {
                    world().centerCamera(slot->getPosition() - aside, 0);
                    step(2);
                    if (!isStrictlyInside(onScreen(slot->getPosition()), screenRect().size))
                        continue;
                    openOn(*slot);
                    step(20);
                    const std::string where = engine::format(
                        "area %d, %s camp, slot at %.0fx%.0f, camera off by %.0fx%.0f", area, left ? "left" : "right",
                        slot->getPosition().x, slot->getPosition().y, aside.x, aside.y);
                    expectClear(where);
                    // Where the camera can bring the slot to the ring's hole, as near the world's edge.
                    if (aside == Vec2()) {
                        EXPECT_THAT(boundsOf("menu_unit").center(), IsNear(onScreen(slot->getPosition()), kStandsAside))
                            << where << ": the menu stands away from its slot";
                    }
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, ScreenShapes, testing::ValuesIn(kShapes),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_P(ScreenShapes, DISABLED_PicturesToLookAt) {
    // The training camp and a camp on the left, which win and lose, and one on the right, which does not finish: the
    // left side's game decides.
    const struct {
        int area;
        bool left;
        Side defeated;
    } battles[] = {{0, true, Side::opponent}, {3, true, Side::player}, {4, false, Side::unknown}};
    for (const char* language : {"en", "ru"}) {
        Localization::shared().set(language);
        useRealDrawing(GetParam().pixels);
        for (const auto& battle : battles) {
            start(configure(battle.area, battle.left));
            setEnergy(900);
            step(30);
            const std::string name = engine::format("battle_%s_%s_area%d_%s", GetParam().name, language, battle.area,
                                                    battle.left ? "left" : "right");
            saveScreenshot(name);
            int index = 0;
            for (TurretSlotView* slot : ownSlots()) {
                openOn(*slot);
                step(30);
                saveScreenshot(engine::format("%s_slot%d", name.c_str(), index++));
            }
            if (battle.defeated == Side::unknown)
                continue;
            hurt(*model().getCamp(battle.defeated), 0);
            for (int frame = 0; frame < 40; ++frame)
                director().step(0.1f);
            saveScreenshot(name + "_result");
        }
    }
}

} // namespace
