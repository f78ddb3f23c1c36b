/*
 * Plays the battle screen through taps, drags and passing time, then compares what the widgets
 * show with what the model holds. A test that needs an ability puts it into the user's slots
 * before the battle starts, waits until it is ready, and later reads its storage count to learn
 * whether a charge was spent. Two tests run bot battles on several screen shapes and compare the
 * capture rings with the HUD as rectangles on the screen. Another sweeps a grid of taps with an
 * armed ability and sorts the answers into landings, refusals and menus.
 */
#include "engine/render/ProgressTimer.h"
#include "scenes/battle/components/ComponentCaptured.h"
#include "scenes/battle/ui/WidgetHero.h"
#include "support/battle/BattleSceneTest.h"
#include "toolkit/widgets/Button.h"
#include "toolkit/widgets/ScrollLayer.h"

namespace {

class Widgets : public support::BattleSceneTest {
protected:
    /// In the second slot, so that it has to move up to the first button.
    zr::ModelAbility& bringMines(int count) {
        const auto* mine = record<zr::DataAbility>("ability_mine");
        // With the other slots emptied the mine is the sole ability on the bar, so a count of one
        // for button_select or icon_normal can only mean the mine.
        for (const auto& slot : user().system_abilities->slots)
            slot->clear();
        user().system_abilities->slots.at(1)->data = mine;
        zr::ModelAbility& owned = *user().system_abilities->find_model(mine);
        owned.storage_count = count;
        return owned;
    }

    static WidgetHero& panel() { return find<WidgetHero>("hero_panel"); }

    // The node's own box, starting at its local origin, goes through the whole chain of parents,
    // so scale and camera position are already in the result. It holds for the moment of the call
    // only and has to be taken again after the view moves.
    static engine::Rect boundsOnScreen(const engine::Node& node) {
        return node.getNodeToWorldTransform().apply(engine::Rect({}, node.getContentSize()));
    }

    /// The rings round the capture points.
    std::vector<engine::Rect> captureZonesOnScreen() const {
        std::vector<engine::Rect> zones;
        for (const auto& unit : model()._units.items) {
            // Only direct children are looked at. A timer counts as a capture ring only if its
            // unit also has the captured component, which keeps out timers of other units.
            for (const auto& child : unit->getChildren()) {
                if (unit->getComponentCaptured() && dynamic_cast<engine::ProgressTimer*>(child.get()))
                    zones.push_back(boundsOnScreen(*child));
            }
        }
        return zones;
    }
};

TEST_F(Widgets, AbilityWaitsForItsCooldownAndForAPointWhereItMayLand) {
    const zr::ModelAbility& mines = bringMines(2);
    start();
    EXPECT_EQ(countShown("button_select"), 1);
    // The ability is still cooling down: its button is there, but the tap arms nothing.
    tap(find("button_select"));
    EXPECT_EQ(countShown("button_unselect"), 0);

    // The normal icon marks the end of the cooldown. Asserting stops the test here, because the
    // taps below prove nothing with an ability that cannot be armed.
    ASSERT_TRUE(stepUntil([] { return countShown("icon_normal") == 1; }, 20));
    tap(find("button_select"));
    // A refused point shows the cross yet leaves the ability armed and the forbidden area drawn,
    // so the player may simply try another point.
    tapField({1700, 1000});
    EXPECT_EQ(countShown("forbidden_cross"), 1);
    EXPECT_EQ(countShown("button_unselect"), 1);
    EXPECT_EQ(countShown("forbidden_area"), 1);

    // No second tap on the button is needed: the ability armed above lands here, and the two
    // charges become one.
    tapField({900, 1200});
    pass(0.5f);
    EXPECT_EQ(mines.storage_count, 1);
    EXPECT_EQ(textOf("count", find("abilities_bar")), "1");
    // Counts cannot be negative, so a sum of zero means that each of the three is gone: the
    // ability is no longer armed, it is cooling down again, and the forbidden area is cleared.
    EXPECT_EQ(countShown("button_unselect") + countShown("icon_normal") + countShown("forbidden_area"), 0);
}

TEST_F(Widgets, DraggingASquadPutsTheAbilityBack) {
    const zr::ModelAbility& mines = bringMines(1);
    start();
    ASSERT_TRUE(stepUntil([] { return countShown("icon_normal") == 1; }, 20));
    tap(find("button_select"));
    // Starting a drag on the hero's squad gives up the armed ability. The tap that follows would
    // otherwise spend the only charge, so a count still at 1 proves the disarming.
    drag(onScreen(hero().getPosition()), onScreen({900, 1200}));
    EXPECT_EQ(countShown("button_unselect"), 0);
    tapField({900, 800});
    EXPECT_EQ(mines.storage_count, 1);
}

TEST_F(Widgets, HeroIsSelectedUsesASkillLeavesAndLandsAgain) {
    start();
    tap(find("button_hero"));
    EXPECT_TRUE(input().getSelectedSquads().contains(hero().getSquadId()));

    // The same node is watched throughout: it has to appear when the skill is ready and vanish
    // once the skill is used.
    engine::Node& skill = *panel().getChildByPath("abilities/0/button");
    ASSERT_TRUE(stepUntil([&] { return skill.isVisible(); }, 40));
    addSquad(hero().getPosition() + Vec2(200, 0), Side::opponent);
    step(2);
    tap(skill);
    EXPECT_FALSE(skill.isVisible());

    ASSERT_TRUE(stepUntil([] { return find<Button>("button_take").isEnabled(); }, 40));
    // Taking the hero off the field empties the panel at once, while its return has to be waited
    // for below.
    tap(find("button_take"));
    EXPECT_EQ(panel().getHero(), nullptr);
    EXPECT_EQ(countShown("closed"), 2);

    ASSERT_TRUE(stepUntil([] { return panel().getState() == WidgetHero::State::ressurect; }, 60));
    tap(find("button_ressurect"));
    // This point is refused, and the panel stays in the state for landing, so the next tap can
    // still bring the hero down.
    tapField({1700, 1000});
    EXPECT_EQ(panel().getState(), WidgetHero::State::ressurect);
    tapField({800, 800});
    EXPECT_EQ(panel().getState(), WidgetHero::State::alive);
    // The panel turns alive with the tap itself, but the hero's unit may arrive some frames later,
    // hence the wait.
    EXPECT_TRUE(stepUntil([] { return panel().getHero() != nullptr; }));
}

TEST_F(Widgets, HeroPanelHidesNoCapturePointThatTheCameraCanBringOut) {
    // The panel stands in the bottom right corner, and the narrowest screen zooms out furthest.
    for (const engine::Size screen : {engine::Size(1440, 1080), engine::Size(2400, 1080)}) {
        // The screen size is set before the battle starts, so that the scene is laid out for it.
        useHeadless(screen);
        for (int area = 0; area < std::ssize(zr::DataStorage::shared().area_infoes); ++area) {
            for (const auto& battle : everyBotBattle(area)) {
                start(battle);
                // This local hides the fixture's panel() for the rest of the block. It is filled
                // once per battle and reused at both zooms, which relies on the HUD staying put
                // while the camera moves.
                std::vector<engine::Rect> panel;
                find("hero_panel").forEachInDrawOrder([&](engine::Node& node) {
                    // Nodes without a size cover nothing. Hidden ones are kept on purpose of the
                    // check: a part that appears later in the battle must not cover a point
                    // either.
                    if (node.getContentSize() != engine::Size())
                        panel.push_back(boundsOnScreen(node));
                });
                ScrollLayer& camera = find<ScrollLayer>("scroll");
                for (const float zoom : {camera.getMaxScale(), 0.f}) {
                    camera.setScroll(zoom, {});
                    // The zoom gets a frame of its own before the camera is pushed, and the push
                    // gets another before the rings are measured.
                    step();
                    // As far as a point in that corner can come out from under it.
                    world().moveCamera({-1e5f, 1e5f});
                    step();
                    for (const engine::Rect zone : captureZonesOnScreen()) {
                        EXPECT_TRUE(
                            std::ranges::none_of(panel, [&](engine::Rect part) { return part.intersects(zone); }))
                            << testing::PrintToString(zone.center()) << " in area " << area << ", variant "
                            << battle->variant << ", " << battle->left_side << " on the left, at a zoom of "
                            << world().getWorldScale() << " on " << testing::PrintToString(screen);
                    }
                }
            }
        }
    }
}

TEST_F(Widgets, TheFirstAreaShowsItsCapturePointsClearOfTheHudAtTheStart) {
    // At 4:3 the points stand under the panels at the right edge, whichever way they are laid out: the view shows
    // too little of the field's height to hold both lanes' points between the top bar and the hero's panel.
    for (const engine::Size screen : {engine::Size(1920, 1080), engine::Size(2400, 1080)}) {
        useHeadless(screen);
        for (const auto& battle : everyBotBattle(1)) {
            start(battle);
            // The camera is not touched after the start, so the points are judged where the
            // opening view puts them.
            step();
            std::vector<std::pair<std::string, engine::Rect>> hud;
            for (const char* part : {"score", "victory", "button_settings", "minimap", "abilities_bar", "hero_panel"}) {
                find(part).forEachInDrawOrder([&](engine::Node& node) {
                    // Unlike the test above, this one asks about the first moments only, so parts
                    // that are not shown yet do not count as covering a point.
                    if (node.getContentSize() != engine::Size() && node.isShown())
                        hud.emplace_back(part, boundsOnScreen(node));
                });
            }
            for (const engine::Rect zone : captureZonesOnScreen()) {
                for (const auto& [part, bounds] : hud) {
                    EXPECT_FALSE(bounds.intersects(zone))
                        << part << " covers the point at " << testing::PrintToString(zone.center()) << ", variant "
                        << battle->variant << ", " << battle->left_side << " on the left, on "
                        << testing::PrintToString(screen);
                }
            }
        }
    }
}

TEST_F(Widgets, OnlyOneOfAnAbilityAndTheHerosLandingIsArmed) {
    bringMines(1);
    start();
    ASSERT_TRUE(stepUntil([] { return find<Button>("button_take").isEnabled(); }, 60));
    tap(find("button_take"));
    const engine::Node& landingArmed = *panel().getChildByPath("hero/state_ressurect/active");

    // The ability is armed first and the landing second, then the other way round: in both orders
    // the later choice has to put out the earlier one.
    tap(find("button_select"));
    tap(find("button_ressurect"));
    EXPECT_EQ(countShown("button_unselect"), 0);
    EXPECT_TRUE(landingArmed.isShown());

    tap(find("button_select"));
    EXPECT_EQ(countShown("button_unselect"), 1);
    EXPECT_FALSE(landingArmed.isShown());
}

TEST_F(Widgets, AFinishedBattleTakesNoCharge) {
    const zr::ModelAbility& mines = bringMines(1);
    start();
    ASSERT_TRUE(stepUntil([] { return countShown("icon_normal") == 1; }, 20));
    tap(find("button_select"));
    // The battle ends between arming and landing. The point is one that the first test lands on,
    // so only the finished flag can be what saves the charge.
    screen().getController()->getModelMutable()._finished = true;
    tapField({900, 1200});
    EXPECT_EQ(mines.storage_count, 1);
}

TEST_F(Widgets, ScoreFollowsEnergyAndLeadership) {
    start(0);
    setEnergy(35);
    addSquad({1000, 1000});
    pass(0.6f);
    EXPECT_EQ(textOf("energy"), "35/900");
    // The soldier's leadership is read from its record, so a change of balance does not break the
    // test, while the limits of 900 and 30 are fixed here.
    EXPECT_EQ(textOf("leadership"), toStr(record<zr::DataUnit>("soldier_gunner")->leadership) + "/30");
}

TEST_F(Widgets, TugBarKeepsRoomForBothSidesAndStarsTheLeader) {
    struct Case {
        float own, other, share;
        int ownStars, otherStars;
    };
    start();
    // The values given to hurt are the health that remains, not the loss, so a later row may raise
    // it again. The share is own / (own + other): 300 and 700 give 30, but 900 and 100 give 85
    // instead of 90, because the weaker side keeps some room. A tie shows no star.
    for (const Case& row : {Case{900, 100, 85, 1, 0}, Case{500, 500, 50, 0, 0}, Case{300, 700, 30, 0, 1}}) {
        hurt(*model().getCamp(Side::player), row.own);
        hurt(*model().getCamp(Side::opponent), row.other);
        pass(0.2f);
        EXPECT_FLOAT_EQ(find<engine::ProgressTimer>("progress_player").getPercentage(), row.share);
        EXPECT_EQ(textOf("timer_opponent"), toStr(static_cast<int>(row.other)));
        EXPECT_EQ(countShown("star_player"), row.ownStars);
        EXPECT_EQ(countShown("star_opponent"), row.otherStars);
    }
}

TEST_F(Widgets, CountdownAnnouncesEveryThresholdThatAFrameCrosses) {
    start();
    // With 59 seconds left, no frame ever showed exactly 60. The notice must come from having
    // passed the threshold, not from meeting it.
    model()._duration = model().getTime() + 59;
    step();
    EXPECT_EQ(textOf("text", find("time_notification")), "60 seconds left!");
    pass(3);
    // A single frame jumps from about 56 seconds to 4.5, and three notices have to stand at once.
    // The clock drops the fraction, so 4.5 reads 00:04.
    model()._duration = model().getTime() + 4.5f;
    step();
    EXPECT_EQ(countShown("time_notification"), 3);
    EXPECT_EQ(textOf("timer"), "00:04");
}

TEST_F(Widgets, CampAlarmSoundsOnlyOffScreenAndTheConnectionNoticeComesAndGoes) {
    start();
    pass(1);
    hurt(*model().getCamp(Side::player), 900);
    pass(0.3f);
    EXPECT_EQ(find("damaged").getOpacity(), 0);
    // The first blow fell with the player's camp in view and raised no alarm. From the enemy's
    // camp the second one is out of sight, and the alarm must light up.
    world().centerCamera(kEnemyCamp, 0);
    pass(1);
    hurt(*model().getCamp(Side::player), 800);
    model().observerLostConnectionByOpponent.notify();
    pass(0.3f);
    EXPECT_EQ(find("damaged").getOpacity(), 255);
    EXPECT_GT(find("ring").getOpacity(), 0);
    EXPECT_EQ(find("no_connection").getOpacity(), 255);
    model().observerRestoreConnectionByOpponent.notify();
    pass(0.3f);
    EXPECT_EQ(find("no_connection").getOpacity(), 0);
}

TEST_F(Widgets, AnArmedAbilityLandsOnEveryPointInSightOrSaysWhyNotAtNarrowShapes) {
    // Where the tap lands does not hang on the shape of the screen. A building of one's own takes a tap on it and opens
    // its menu, and the ability stays armed.
    const auto* dynamite = record<zr::DataAbility>("ability_dynamite");
    for (const auto& slot : user().system_abilities->slots)
        slot->clear();
    user().system_abilities->slots.at(0)->data = dynamite;
    zr::ModelAbility& owned = *user().system_abilities->find_model(dynamite);
    for (const engine::Size shape : {engine::Size(1350, 1080), engine::Size(1440, 1080)}) {
        useHeadless(shape);
        // Filled up again for each shape, so that the sweep cannot run out: the grid has 5 by 5
        // points at a width of 1350 and 6 by 5 at 1440.
        owned.storage_count = 1000;
        start(everyBotBattle(3).front());
        const Vec2 camp = model().getCamp(Side::player)->getPosition();
        for (const Vec2 offset : {Vec2(-300, 0), Vec2(-200, 150)})
            addSquad(camp + offset);
        addSquad(camp + Vec2(-420, -60), Side::opponent);
        int landings = 0, crosses = 0, menus = 0;
        for (float y = 250; y < 950; y += 140) {
            for (float x = 350; x < shape.width - 350; x += 140) {
                // Puts the last use far into the past, which spares waiting for the cooldown at
                // each point of the grid.
                screen().getController()->getModelMutable()._abilities[Side::player][dynamite->name].elapsed = 1e3f;
                step();
                // After a refusal or a menu the ability is still armed, and only a landing calls
                // for arming it again.
                if (countShown("button_unselect") == 0)
                    tap(find("button_select"));
                pass(0.9f);
                ASSERT_EQ(countShown("button_unselect"), 1) << "menus " << countShown("menu_unit");
                const Vec2 at(x, y);
                // Asked before the tap, while the camera and the fog are still those that the tap
                // will meet.
                const bool inSight = !world().isPointHidenByFog(world().convertScreenPointToWorld(at));
                const int before = owned.storage_count;
                // An open menu closes on a tap elsewhere, and lets it through.
                const int menusBefore = countShown("menu_unit");
                tap(at);
                const bool landed = owned.storage_count < before;
                const bool crossed = countShown("forbidden_cross") > 0;
                // Compared with the count before the tap, so a menu left open by an earlier point
                // is not taken for an answer to this one.
                const bool menu = countShown("menu_unit") > menusBefore;
                landings += landed;
                crosses += crossed;
                menus += menu;
                EXPECT_TRUE(landed || crossed || menu)
                    << "at " << testing::PrintToString(at) << " on " << testing::PrintToString(shape);
                // Fog has to refuse the landing; a point in sight may still be refused for other
                // reasons, so the reverse is not asked.
                EXPECT_FALSE(landed && !inSight) << "at " << testing::PrintToString(at);
                EXPECT_TRUE(!menu || countShown("button_unselect") == 1);
            }
        }
        // Some of each: the grid crosses the camp's sight, the fog beyond it and the buildings beside it.
        EXPECT_GT(landings, 0);
        EXPECT_GT(crosses, 0);
        EXPECT_GT(menus, 0);
    }
}

} // namespace
