/*
 * Runs actions on nodes under a clock that the tests advance themselves, then compares the node's
 * state with values worked out by hand. It covers timing inside composites, the blending of
 * simultaneous moves, easing curves, and cloning, reversing and stopping.
 */
#include "engine/actions/Composites.h"
#include "engine/actions/Easing.h"
#include "engine/actions/Tweens.h"
#include "support/engine/EngineTest.h"

namespace {

using namespace engine;
using Actions = support::EngineTest;
using support::IsNear;

TEST_F(Actions, ALongStepSkipsNoInstantAndNothingActsInsideTheRunCall) {
    Node& node = add<Node>();
    int calls = 0;
    const auto count = [&] { return call([&] { ++calls; }); };
    // One call at the start, three in the repeat and one at the end make 5, and three moves of 10
    // make 30. All of it takes 0.3 seconds, far less than the single step of 100.
    node.runAction(sequence({count(), repeat(sequence({moveBy(0.1f, {10, 0}), count()}), 3), fadeOut(0), count()}));
    EXPECT_EQ(calls, 0);
    director().step(100);
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(node.getPosition(), Vec2(30, 0));
    EXPECT_EQ(node.getOpacity(), 0);
    EXPECT_EQ(node.getRunningActionCount(), 0u);
}

TEST_F(Actions, MovesAddUpAndRotationGoesTheShortWay) {
    Node& node = add<Node>();
    node.setRotation(350);
    // Halfway, the moves give x = 50 and y = 20 plus the jump's peak of 50. From 350 to 10 the
    // short way is +20, so the rotation stands at 360.
    node.runAction(spawn({moveBy(1, {100, 0}), jumpBy(1, {0, 40}, 50, 1), rotateTo(1, 10)}));
    pass(0.5f);
    EXPECT_THAT(node.getPosition(), IsNear(Vec2(50, 70), 0.01f));
    EXPECT_NEAR(node.getRotation(), 360, 0.01);
}

TEST_F(Actions, RepeatForeverRunsOnInsideASequenceEvenWhenItTakesNoTime) {
    Node& node = add<Node>();
    int calls = 0;
    // After the delay ten seconds remain: twenty moves of 5 give 100, and the instant call runs
    // once a frame, about 600 times.
    node.runAction(
        sequence({delay(1), spawn({repeatForever(moveBy(0.5f, {5, 0})), repeatForever(call([&] { ++calls; }))})}));
    pass(11);
    EXPECT_NEAR(node.getPosition().x, 100, 0.01);
    EXPECT_NEAR(calls, 600, 1);
}

TEST_F(Actions, CurvesBendTimeAndEndExactly) {
    using namespace curves;
    // Positions on a way of 100 after a quarter of the time: powerIn(2) gives 0.25 squared, or
    // 6.25, and powerOut(2) its square root, or 50. A negative value means that backIn first draws
    // back behind the start.
    const std::pair<Curve, float> atAQuarter[] = {
        {powerIn(2), 6.25f}, {powerOut(2), 50},       {inOut(powerIn(2)), 12.5f},   {out(sineIn), 38.27f},
        {backIn, -6.41f},    {out(bounceIn), 47.27f}, {bezier(0, 1, 1, 1), 57.81f},
    };
    for (const auto& [curve, x] : atAQuarter) {
        Node& node = add<Node>();
        node.runAction(ease(spawn({moveTo(1, {100, 0}), fadeOut(0.5f)}), curve));
        pass(0.25f);
        EXPECT_NEAR(node.getPosition().x, x, 0.01);
        pass(0.75f);
        EXPECT_EQ(node.getPosition().x, 100);
    }
}

TEST_F(Actions, ClonesAreIndependentAReverseUndoesAndAStoppedActionRunsAgain) {
    const ActionPtr original = sequence({scaleBy(0.5f, {2, 4}), moveBy(0.5f, {10, 0}), hide()});
    original->setTag(7);
    Node& first = add<Node>();
    Node& second = add<Node>();
    first.runAction(original);
    // One second forward and one in reverse fill the two passes, so the second node ends as it
    // began, visible again.
    second.runAction(sequence({original->clone(), original->reverse()}));
    first.stopActionByTag(7);
    pass(1);
    EXPECT_EQ(first.getScale(), Vec2(1, 1));
    first.runAction(original);
    pass(1);
    EXPECT_EQ(first.getScale(), Vec2(2, 4));
    EXPECT_TRUE(second.getScale() == Vec2(1, 1) && second.getPosition() == Vec2() && second.isVisible());
}

} // namespace
