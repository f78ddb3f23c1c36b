/*
 * Checks the node tree and what drives it: placing, drawing order, pausing, removal in callbacks,
 * timers, scene changes and the headless main loop. Most tests hang Probe nodes in the scene and
 * read from a string what was updated, drawn or destroyed, and in which order. That string is
 * local to each test while the scene belongs to the fixture, so the probes have to die before the
 * test's body ends.
 */
#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "engine/app/Application.h"
#include "engine/app/HeadlessView.h"
#include "support/engine/EngineTest.h"

#include <thread>

namespace {

using namespace engine;
using SceneGraph = support::EngineTest;
using support::IsNear;

// Writes "u" for an update, its name for a draw and "~" for its end. It keeps only a reference to
// the log, which must outlive it.
struct Probe : Node {
    explicit Probe(std::string& log, char name = 'p') : log(log), name(name) {}
    ~Probe() override { log += '~'; }
    void update(float) override { log += 'u'; }
    void draw(Renderer&, const DrawContext&) override { log += name; }
    std::string& log;
    char name;
};

TEST_F(SceneGraph, ChildrenArePlacedFromTheParentsCornerAndRotationIsClockwise) {
    Node& parent = add<Node>();
    parent.setContentSize({100, 50});
    parent.setAnchor({0.5f, 0.5f});
    parent.setPosition({500, 500});
    parent.setScale(2);
    // The corner lies half the size, doubled by the scale, from the position: 500 - 50 * 2 = 400
    // and 500 - 25 * 2 = 450.
    EXPECT_EQ(parent.toWorldSpace({}), Vec2(400, 450));
    parent.setRotation(90);
    // This point is 50 to the right of the anchor, 100 after scaling. A clockwise quarter turn
    // points that downwards, to (500, 400).
    EXPECT_THAT(parent.toWorldSpace({100, 25}), IsNear(Vec2(500, 400), 0.01f));
    EXPECT_THAT(parent.toNodeSpace({500, 400}), IsNear(Vec2(100, 25), 0.01f));
}

TEST_F(SceneGraph, DrawsByZThenByArrivalWithNegativesBehindTheParent) {
    std::string log;
    Probe& parent = add<Probe>(log);
    for (const auto& [name, z] : {std::pair('a', 5), {'b', -100000}, {'c', 5}, {'d', 0}})
        parent.addChild(make<Probe>(log, name), z);
    step();
    // After the first frame the children are sorted, so the first is b. At z 5 it lands between a
    // and c, because it keeps its place of arrival.
    parent.getChildren()[0]->setLocalZOrder(5);
    step();
    EXPECT_EQ(log, "bpdac"
                   "pdabc");
    // The probes write to the log as they die, so they have to go while it still exists.
    parent.removeFromParent();
}

TEST_F(SceneGraph, ExitPausesActionsUpdatesAndTimersAndEnterLosesNothing) {
    std::string log;
    Node& parent = add<Node>();
    parent.onExit();
    parent.onExit();
    Probe* child = create<Probe>(log, '.');
    parent.addChild(child);
    child->scheduleUpdate();
    child->runAction(call([&] { log += 'a'; }));
    child->schedule("once", Timing::once(0), [&](float) { log += 't'; });
    step();
    parent.onEnter();
    parent.onEnter();
    step(2);
    // The paused frame only draws. After the enter, the action, update and timer that were set up
    // during the pause run in the next frame, and the doubled calls do not double the update.
    EXPECT_EQ(log, "."
                   "aut."
                   "u.");
    parent.removeFromParent();
}

TEST_F(SceneGraph, APausedChildStillReportsItsRemoval) {
    Node& child = add<Node>();
    // The node has left once already, yet its removal must still reach the callback, and just
    // once.
    child.onExit();
    int exits = 0;
    child.setOnExitCallback([&] { ++exits; });
    child.removeFromParent();
    EXPECT_EQ(exits, 1);
}

TEST_F(SceneGraph, ANodeMayRemoveItselfInItsOwnCallbacksAndNothingLeaks) {
    std::string log;
    Probe& acting = add<Probe>(log);
    acting.runAction(sequence({removeSelf(), call([&] { log += 'c'; })}));
    Probe& timed = add<Probe>(log);
    timed.schedule("go", Timing::every(0), [&](float) { timed.removeFromParent(); });
    make<Probe>(log)->runAction(delay(1));
    step(2);
    // The first "~" is the probe that no parent held: its running action does not keep it alive.
    // Then the sequence goes on to its "c" after the removal, before its node dies, and the timed
    // probe follows.
    EXPECT_EQ(log, "~c~~");

    const auto orphan = make<Node>();
    // The parent dies at the end of this statement and must clear the pointer that its child holds
    // to it.
    make<Node>()->addChild(orphan);
    EXPECT_EQ(orphan->getParent(), nullptr);
}

TEST_F(SceneGraph, TimersAreKnownByTargetAndKeyAndFollowTheTimeScale) {
    Scheduler& scheduler = director().scheduler();
    int first = 0, second = 0;
    // Both timers use the key "tick" and differ by target alone. The final 2 counts repeats, so
    // this one fires three times and is then forgotten.
    scheduler.schedule(&first, "tick", {0.09f, 0.1f, 2}, [&](float) { ++first; });
    scheduler.schedule(&second, "tick", Timing::every(0.24f), [&](float) { ++second; });
    scheduler.setTimeScale(0);
    // The posted call must run in the next step although time stands still; if it waited for the
    // clock, nothing would ever tick. The join makes sure that it is queued before the steps
    // begin.
    std::thread([&] { scheduler.post([&] { scheduler.setTimeScale(2); }); }).join();
    step(31);
    EXPECT_EQ(std::pair(first, second), std::pair(3, 4));
    EXPECT_FALSE(scheduler.isScheduled(&first, "tick"));
    EXPECT_TRUE(scheduler.isScheduled(&second, "tick"));
}

TEST_F(SceneGraph, ScenesChangeAtTheFrameBoundaryAndTheOldOneDiesAtOnce) {
    std::string log;
    add<Probe>(log);
    const auto next = make<Scene>();
    director().runScene(next);
    EXPECT_NE(&scene(), next.get());
    step();
    EXPECT_EQ(log, "~");

    director().pushScene(make<Scene>());
    step();
    EXPECT_FALSE(next->isRunning());
    director().popScene();
    step();
    EXPECT_TRUE(next->isRunning() && !director().hasEnded());
    // With no scene left to go back to, the director ends at once, without waiting for a step.
    director().popScene();
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(SceneGraph, AHeadlessApplicationRunsFixedStepsUntilItEnds) {
    struct Game : Application {
        void initGLContextAttrs() override {}
        void applicationDidEnterBackground() override {}
        void applicationWillEnterForeground() override {}
        bool applicationDidFinishLaunching() override {
            // An hour of game time, which the run can only get through quickly if it does not wait
            // for the wall clock.
            director().scheduler().schedule(this, "end", Timing::once(3600), [](float) { director().end(42); });
            return true;
        }
    };
    EXPECT_EQ(Game().run(), 42);
}

} // namespace
