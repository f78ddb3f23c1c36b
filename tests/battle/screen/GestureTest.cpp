#include "model/battle/GameplayCommands.h"
#include "support/battle/BattleSceneTest.h"

namespace {

using engine::TouchPhase;
using support::IsNear;
using testing::ElementsAre;
using testing::IsEmpty;

class Gesture : public support::BattleSceneTest {
protected:
    static constexpr Vec2 kFirst{1000, 1200};
    static constexpr Vec2 kSecond{1250, 1200};
    static constexpr Vec2 kOpenGround{1300, 800};

    Gesture() {
        start(0);
        first = addSquad(kFirst);
        second = addSquad(kSecond);
    }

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

    EXPECT_THAT(input().getSelectedSquads(), IsEmpty());
    EXPECT_TRUE(stepUntil([&] { return battle().getSquadPosition(first).distance(kOpenGround) < 40; }));
    EXPECT_EQ(onScreen({}), camera);
    EXPECT_EQ(countShown("move_marker"), 0);
}

TEST_F(Gesture, DragOnTheGroundPansAndKeepsTheSelection) {
    tapField(kFirst);
    const Vec2 camera = onScreen({});
    drag({1500, 400}, {1200, 400});
    EXPECT_LT(onScreen({}).x, camera.x - 250);
    EXPECT_THAT(input().getSelectedSquads(), ElementsAre(first));
    EXPECT_THAT(orders(), IsEmpty());
}

TEST_F(Gesture, DoubleTapGathersAGroupThatStaysSelectedAfterItsOrder) {
    addSquad(kFirst + Vec2(700, 0));
    tapField(kFirst);
    tap(onScreen(kFirst));
    EXPECT_THAT(input().getSelectedSquads(), ElementsAre(first, second));

    drag(onScreen(kSecond), onScreen(kOpenGround));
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
    EXPECT_NEAR(before - onScreen({}).x, 500, 15);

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
    EXPECT_THAT(input().getSelectedSquads(), ElementsAre(first));
    touch(TouchPhase::Moved, onScreen(kOpenGround));
    touch(TouchPhase::Cancelled, onScreen(kOpenGround));
    EXPECT_THAT(input().getSelectedSquads(), IsEmpty());

    input().setAllowAreaToMoveUnits(kOpenGround, 100);
    drag(onScreen(kFirst), onScreen(kOpenGround + Vec2(110, 0)));
    EXPECT_THAT(orders(), IsEmpty());
    pass(1);
    drag(onScreen(kFirst), onScreen(kOpenGround + Vec2(90, 0)));
    EXPECT_EQ(orders().size(), 1u);
}

TEST_F(Gesture, MoveLineComesBackInTheFrameThatAnotherUnitEndedIt) {
    touch(TouchPhase::Began, onScreen(kFirst));
    touch(TouchPhase::Moved, onScreen(kOpenGround));
    battle().requestRemoveUnit(model().getUnitFromSquad(second));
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
    touch(TouchPhase::Ended, onScreen(kOpenGround));
    EXPECT_THAT(orders(), IsEmpty());
}

TEST_F(Gesture, TargetMarkerGoesWithTheSquadInsteadOfJumpingToTheOrigin) {
    const Vec2 enemyPoint(1700, 800);
    const int enemy = addSquad(enemyPoint, Side::opponent);
    drag(onScreen(kFirst), onScreen(enemyPoint));
    drag(onScreen(kSecond), onScreen(enemyPoint));
    ASSERT_EQ(countShown("target_marker"), 1);

    for (const auto& unit : model().getSquad(enemy))
        hurt(*unit, 0);
    step(4);
    EXPECT_THAT(find("target_marker").getPosition(), IsNear(enemyPoint, 250));
    pass(0.5f);
    EXPECT_EQ(countShown("target_marker"), 0);
}

} // namespace
