/*
 * Feeds touches to a running battle and checks what each becomes: a selection, an order, a pan of
 * the camera or nothing. The fixture places two player squads, and the tests keep points in field
 * coordinates and turn them into screen points at the moment of the touch. Where the field's
 * origin appears on the screen stands for the camera: if it has not moved, neither has the camera.
 * Orders are read from the move commands that the battle has sent, and the time stepped between
 * touches matters, since two quick taps gather a group.
 */
#include "model/battle/GameplayCommands.h"
#include "scenes/battle/UnitPicking.h"
#include "scenes/battle/components/ComponentNode.h"
#include "support/battle/BattleSceneTest.h"

#include <cmath>

namespace {

using engine::TouchPhase;
using support::IsNear;
using testing::ElementsAre;
using testing::IsEmpty;

class Gesture : public support::BattleSceneTest {
protected:
    // The squads stand 250 apart, near enough for one double tap to gather both. The open ground
    // is 500 from the first (300 across, 400 down) and about 403 from the second, so a touch there
    // hits neither.
    static constexpr Vec2 kFirst{1000, 1200};
    static constexpr Vec2 kSecond{1250, 1200};
    static constexpr Vec2 kOpenGround{1300, 800};

    Gesture() {
        start(0);
        first = addSquad(kFirst);
        second = addSquad(kSecond);
    }

    // The list holds what was sent since the battle began, not since the last gesture. A test that
    // wants one gesture's share compares sizes before and after.
    std::vector<zr::CommandMoveSquads*> orders() const { return battle().sentOf<zr::CommandMoveSquads>(); }

    int first;
    int second;
};

TEST_F(Gesture, TapSelectsOneSquadAndTheGroundClearsIt) {
    tapField(kFirst);
    EXPECT_THAT(input().getSelectedSquads(), ElementsAre(first));
    tapField(kSecond);
    EXPECT_THAT(input().getSelectedSquads(), ElementsAre(second));
    pass(0.5f);
    // One marker for each soldier, not one for the squad.
    EXPECT_EQ(countShown("select_marker"), std::ssize(model().getSquad(second)));

    tapField(kOpenGround);
    pass(0.5f);
    EXPECT_THAT(input().getSelectedSquads(), IsEmpty());
    EXPECT_EQ(countShown("select_marker"), 0);
    EXPECT_THAT(orders(), IsEmpty());
}

TEST_F(Gesture, DragFromASquadOrdersItThereWithoutPanning) {
    const Vec2 camera = onScreen({});
    touch(TouchPhase::Began, onScreen(kFirst));
    touch(TouchPhase::Moved, onScreen(kOpenGround));
    step(2);
    EXPECT_THAT(find("move_marker").getChildByName("marker")->toWorldSpace({}), IsNear(onScreen(kOpenGround), 1));
    touch(TouchPhase::Ended, onScreen(kOpenGround));

    // A squad ordered alone is dropped from the selection; a gathered group stays selected.
    EXPECT_THAT(input().getSelectedSquads(), IsEmpty());
    EXPECT_TRUE(stepUntil([&] { return battle().getSquadPosition(first).distance(kOpenGround) < 40; }));
    EXPECT_EQ(onScreen({}), camera);
    EXPECT_EQ(countShown("move_marker"), 0);
}

TEST_F(Gesture, DragOnTheGroundPansAndKeepsTheSelection) {
    tapField(kFirst);
    const Vec2 camera = onScreen({});
    drag({1500, 400}, {1200, 400});
    // The finger goes 300 to the left, and more than 250 of that has to reach the camera.
    EXPECT_LT(onScreen({}).x, camera.x - 250);
    EXPECT_THAT(input().getSelectedSquads(), ElementsAre(first));
    EXPECT_THAT(orders(), IsEmpty());
}

TEST_F(Gesture, CameraFollowsOnlyItsOwnFingers) {
    // Two fingers pinch; when the first lifts, the camera keeps the second.
    touch(TouchPhase::Began, {1500, 400}, 0);
    touch(TouchPhase::Began, {1500, 700}, 1);
    touch(TouchPhase::Ended, {1500, 400}, 0);
    step();
    const Vec2 camera = onScreen({});

    // A drag from a squad beside it orders the squad and leaves the camera where it was.
    touch(TouchPhase::Began, onScreen(kFirst), 2);
    // Ten moves with a frame after each give a camera that wrongly follows this finger the chance
    // to drift.
    for (int i = 1; i <= 10; ++i) {
        touch(TouchPhase::Moved, onScreen(kFirst).lerp(onScreen(kOpenGround), static_cast<float>(i) / 10), 2);
        step();
    }
    EXPECT_EQ(onScreen({}), camera);
    touch(TouchPhase::Ended, onScreen(kOpenGround), 2);
    step();
    EXPECT_EQ(orders().size(), 1u);
    EXPECT_EQ(onScreen({}), camera);

    // The squad's finger has lifted, not the camera's: that one still pans, alone.
    touch(TouchPhase::Moved, {1200, 700}, 1);
    step();
    // The remaining finger went from x 1500 to 1200 at the same height, so the field follows by
    // 300 to the left and not at all vertically.
    EXPECT_THAT(onScreen({}), IsNear(camera - Vec2(300, 0), 1));
}

TEST_F(Gesture, DoubleTapGathersAGroupThatStaysSelectedAfterItsOrder) {
    // A third squad 700 from the tap stays out of the group, while the second, at 250, joins it.
    addSquad(kFirst + Vec2(700, 0));
    tapField(kFirst);
    tap(onScreen(kFirst));
    EXPECT_THAT(input().getSelectedSquads(), ElementsAre(first, second));

    drag(onScreen(kSecond), onScreen(kOpenGround));
    // A group is ordered by one command, not by one for each squad.
    ASSERT_EQ(orders().size(), 1u);
    EXPECT_THAT(input().getSelectedSquads(), ElementsAre(first, second));
}

TEST_F(Gesture, TapOnAGroupNarrowsItToOneSquad) {
    input().selectSquad(first);
    input().selectSquad(second);
    tapField(kSecond);
    EXPECT_THAT(input().getSelectedSquads(), ElementsAre(second));
}

TEST_F(Gesture, DragAtTheEdgeScrollsUnlessTheCameraIsFixed) {
    touch(TouchPhase::Began, onScreen(kFirst));
    touch(TouchPhase::Moved, {1820, 540});
    step(2);
    const float before = onScreen({}).x;
    pass(1);
    // The finger rests at the edge without moving, and the field still slides about 500 in the
    // second that passes.
    EXPECT_NEAR(before - onScreen({}).x, 500, 15);

    // The finger is still down at the edge, so only the fixing can stop the scroll.
    world().fixCamera(true);
    step(2);
    const Vec2 fixed = onScreen({});
    pass(0.5f);
    EXPECT_EQ(onScreen({}), fixed);
}

TEST_F(Gesture, SecondFingerCancelAndTutorialCircleSendNoOrder) {
    touch(TouchPhase::Began, onScreen(kFirst));
    touch(TouchPhase::Began, onScreen(kSecond), 1);
    touch(TouchPhase::Moved, onScreen(kOpenGround), 1);
    touch(TouchPhase::Ended, onScreen(kOpenGround), 1);
    // The second finger pressed, moved and lifted on its own, yet the selection still belongs to
    // the first.
    EXPECT_THAT(input().getSelectedSquads(), ElementsAre(first));
    touch(TouchPhase::Moved, onScreen(kOpenGround));
    touch(TouchPhase::Cancelled, onScreen(kOpenGround));
    EXPECT_THAT(input().getSelectedSquads(), IsEmpty());

    input().setAllowAreaToMoveUnits(kOpenGround, 100);
    drag(onScreen(kFirst), onScreen(kOpenGround + Vec2(110, 0)));
    // One check covers three gestures: the second finger's, the cancelled drag and the drop 110
    // from the centre of a circle of radius 100. The next drop, at 90, lies inside and is ordered.
    EXPECT_THAT(orders(), IsEmpty());
    pass(1);
    drag(onScreen(kFirst), onScreen(kOpenGround + Vec2(90, 0)));
    EXPECT_EQ(orders().size(), 1u);
}

TEST_F(Gesture, MoveLineComesBackInTheFrameThatAnotherUnitEndedIt) {
    touch(TouchPhase::Began, onScreen(kFirst));
    touch(TouchPhase::Moved, onScreen(kOpenGround));
    battle().requestRemoveUnit(model().getUnitFromSquad(second));
    // No step lies between the removal and this move, so both fall in the same frame.
    touch(TouchPhase::Moved, onScreen(kOpenGround + Vec2(5, 0)));
    pass(1);
    EXPECT_EQ(countShown("move_marker"), 1);
}

TEST_F(Gesture, SquadThatDiesInMidDragLeavesTheSelection) {
    touch(TouchPhase::Began, onScreen(kFirst));
    touch(TouchPhase::Moved, onScreen(kOpenGround));
    for (const auto& unit : model().getSquad(first))
        hurt(*unit, 0);
    pass(1);
    EXPECT_THAT(input().getSelectedSquads(), IsEmpty());
    EXPECT_EQ(countShown("move_marker") + countShown("select_marker"), 0);
    // The finger outlives its squad, and lifting it must not send an order for the dead.
    touch(TouchPhase::Ended, onScreen(kOpenGround));
    EXPECT_THAT(orders(), IsEmpty());
}

TEST_F(Gesture, TargetMarkerGoesWithTheSquadInsteadOfJumpingToTheOrigin) {
    const Vec2 enemyPoint(1700, 800);
    const int enemy = addSquad(enemyPoint, Side::opponent);
    drag(onScreen(kFirst), onScreen(enemyPoint));
    drag(onScreen(kSecond), onScreen(enemyPoint));
    // Two squads sent at the same enemy share one marker.
    ASSERT_EQ(countShown("target_marker"), 1);

    for (const auto& unit : model().getSquad(enemy))
        hurt(*unit, 0);
    step(4);
    // The marker is still shown at this moment. The origin is about 1879 from the enemy's place,
    // so a tolerance of 250 allows for a squad that has walked but not for a jump.
    EXPECT_THAT(find("target_marker").getPosition(), IsNear(enemyPoint, 250));
    pass(0.5f);
    EXPECT_EQ(countShown("target_marker"), 0);
}

TEST_F(Gesture, FingerThatMovesMoreThanTenPointsDragsElseTaps) {
    // Whole coordinates keep the sums exact enough to tell a move of 10 from one of 10.01; a
    // fraction in the start point could round across the limit.
    const Vec2 from(std::round(onScreen(kFirst).x), std::round(onScreen(kFirst).y));
    const struct {
        float moved;
        bool orders;
    } rows[] = {{10, false}, {10.01f, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.moved);
        input().unselectSquads();
        // A second of rest keeps the presses of two rows from pairing into a double tap.
        pass(1);
        const std::size_t sent = orders().size();
        touch(TouchPhase::Began, from);
        touch(TouchPhase::Moved, from + Vec2(row.moved, 0));
        touch(TouchPhase::Ended, from + Vec2(row.moved, 0));
        EXPECT_EQ(orders().size() - sent, row.orders ? 1u : 0u);
        if (row.orders)
            EXPECT_THAT(input().getSelectedSquads(), IsEmpty());
        else
            EXPECT_THAT(input().getSelectedSquads(), ElementsAre(first));
    }
}

TEST_F(Gesture, DoubleTapIsTwoEndsLessThanSevenTenthsOfASecondAndFiftyPointsApart) {
    // On open ground between the squads, within reach of both.
    const Vec2 between = onScreen((kFirst + kSecond) / 2 - Vec2(0, 200));
    const Vec2 ground(std::round(between.x), std::round(between.y));
    const struct {
        float pause;
        float apart;
        bool gathers;
    } rows[] = {{0.69f, 49, true}, {0.7f, 0, false}, {0.3f, 50, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.pause << " s, " << row.apart << " points");
        input().unselectSquads();
        director().step(1);
        touch(TouchPhase::Began, ground);
        touch(TouchPhase::Ended, ground);
        // The pause is one step of exactly that length, so no sum of frame times blurs the limit.
        director().step(row.pause);
        touch(TouchPhase::Began, ground + Vec2(row.apart, 0));
        touch(TouchPhase::Ended, ground + Vec2(row.apart, 0));
        EXPECT_EQ(input().getSelectedSquads().size(), row.gathers ? 2u : 0u);
    }
}

TEST_F(Gesture, FingerHitsItsOwnKindOfUnitWithinSeventyOfItsFeet) {
    Unit& soldier = member(first);
    soldier.setPosition(kOpenGround);
    const engine::Node& box = *soldier.getComponentNode()->getSelectNode();
    // The box must reach less than 70 below the feet. Otherwise the point at 70.5 would hit the
    // box and say nothing about the radius.
    ASSERT_LT(box.getContentSize().height * box.getAnchor().y, 70) << "the points below are outside the box";
    Unit& enemy = member(addSquad(kOpenGround + Vec2(400, 0), Side::opponent));
    Unit& turret = addUnit("turret_gun", kOpenGround - Vec2(400, 0), Side::player);

    const struct {
        Unit& unit;
        bool mobile;
        Vec2 point;
        bool hit;
    } rows[] = {
        {soldier, true, kOpenGround - Vec2(0, 70), true},
        {soldier, true, kOpenGround - Vec2(0, 70.5f), false},
        {soldier, false, kOpenGround, false},
        {enemy, true, enemy.getPosition(), false},
        {turret, false, turret.getPosition(), true},
        {turret, true, turret.getPosition(), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.unit.getData()->name << (row.mobile ? " mobile" : " standing"));
        // The distance is reported on a miss as well; starting from -1 shows a call that never
        // wrote it.
        float distance = -1;
        EXPECT_EQ(canSelectUnit(row.unit, row.mobile, row.point, &distance), row.hit);
        EXPECT_FLOAT_EQ(distance, row.unit.getPosition().distance(row.point));
    }
}

TEST_F(Gesture, TapOnAnOwnTurretShowsItsReachAndAnnouncesIt) {
    Unit& turret = addUnit("turret_gun", kOpenGround, Side::player);
    std::vector<const Unit*> announced;
    model().observerUnitSelected.add(this, [&](const Unit* unit) { announced.push_back(unit); });
    tapField(kOpenGround);
    pass(0.5f);
    EXPECT_THAT(announced, ElementsAre(&turret));
    EXPECT_EQ(countShown("markers"), 1);

    tapField(kOpenGround + Vec2(0, 300));
    pass(0.5f);
    EXPECT_EQ(countShown("markers"), 0);
    // The observer writes to a local vector, so it must not outlive the test.
    model().observerUnitSelected.remove(this);
}

TEST_F(Gesture, DoubleTapKeepsTheReachOfALoneSquadAndHidesItOverAGroup) {
    // This squad stands at (2200, 800), more than 1000 from the others, so a double tap on it
    // gathers nothing else.
    const Vec2 alone = kOpenGround + Vec2(900, 0);
    addSquad(alone);
    const struct {
        const char* what;
        Vec2 squad;
        int reachesShown;
    } rows[] = {{"alone", alone, 1}, {"beside another", kFirst, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        tapField(row.squad);
        // Long enough for the reach to show, and still within the 0.7 s that a double tap allows.
        pass(0.3f);
        ASSERT_EQ(countShown("markers"), 1);
        tap(onScreen(row.squad));
        pass(0.5f);
        EXPECT_EQ(countShown("markers"), row.reachesShown);
        input().unselectSquads();
        pass(0.5f);
    }
}

} // namespace
