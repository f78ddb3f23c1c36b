/*
 * Checks the order in which touch listeners hear a tap, and what silences them. The listeners
 * write letters to one shared log, so the order of dispatch reads as a string. tapped() sends a
 * tap, hands over the log and empties it, so that the next expectation starts afresh.
 */
#include "engine/input/EventDispatcher.h"
#include "support/engine/EngineTest.h"

namespace {

using namespace engine;

class Input : public support::EngineTest {
protected:
    /// Writes its capital at the start of a touch, its letter at the end, and "!" at a cancel.
    IntrusivePtr<TouchListener> claimer(char name, bool swallows = false) {
        auto listener = make_intrusive<TouchListener>();
        listener->swallows = swallows;
        // The comma operator makes this return true, which claims the touch. A listener that
        // returns false, as one does below, does not hear the end.
        listener->onBegan = [=, this](Touch&, Event&) { return log += static_cast<char>(std::toupper(name)), true; };
        listener->onEnded = [=, this](Touch&, Event&) { log += name; };
        listener->onCancelled = [this](Touch&, Event&) { log += '!'; };
        return listener;
    }
    void watchAll() {
        const auto listener = make_intrusive<MultiTouchListener>();
        listener->onBegan = listener->onEnded = [this](const Touches&, Event&) { log += '*'; };
        add<Node>().addListener(listener);
    }
    std::string tapped() {
        tap(Vec2(1, 1));
        return std::exchange(log, {});
    }

    std::string log;
};

TEST_F(Input, FixedPrioritiesSurroundTheSceneWhichGoesFrontToBack) {
    Node& raised = add<Node>();
    raised.addListener(claimer('g'));
    raised.setGlobalZOrder(1);
    add<Node>().addListener(claimer('b'));
    add<Node>().addListener(claimer('f'));
    watchAll();
    director().events().addListener(claimer('z'), 1);
    director().events().addListener(claimer('a'), -999);
    // The negative priority comes first, then the scene (g for its global z of 1, then f, which
    // was added after b), then the positive priority, and the multi-touch listener last.
    EXPECT_EQ(tapped(), "AGFBZ*"
                        "agfbz*");
}

TEST_F(Input, ASwallowedOrStoppedTouchGoesNoFurther) {
    add<Node>().addListener(claimer('b'));
    const auto front = claimer('f', true);
    add<Node>().addListener(front);
    watchAll();
    EXPECT_EQ(tapped(), "Ff");
    front->onBegan = [](Touch&, Event& event) { return event.stopPropagation(), false; };
    // The start is stopped before it reaches the multi-touch listener, so this single star is from
    // the end, which nobody had claimed.
    EXPECT_EQ(tapped(), "*");
}

TEST_F(Input, AListenerAddedInADispatchWaitsAndOneWhoseNodeGoesIsSilent) {
    Node& doomed = add<Node>();
    doomed.addListener(claimer('d'));
    const auto meddler = claimer('m');
    // Being added last, this listener is asked before d, so d is removed in mid-dispatch before
    // its turn comes.
    meddler->onBegan = [&](Touch&, Event&) {
        doomed.removeFromParent();
        meddler->getNode()->removeFromParent();
        add<Node>().addListener(claimer('n'));
        return true;
    };
    add<Node>().addListener(meddler);
    EXPECT_EQ(tapped(), "");
    EXPECT_EQ(tapped(), "Nn");
}

TEST_F(Input, AClaimSurvivesReparentingAndIsCancelledUnderAPause) {
    Node& home = add<Node>();
    Node& node = add<Node>();
    node.addListener(claimer('n'));
    touch(TouchPhase::Began, {});
    home.addChild(&node);
    touch(TouchPhase::Ended, {});
    touch(TouchPhase::Began, {});
    home.onExit();
    touch(TouchPhase::Ended, {});
    // The first pair spans the move to another parent, the second has its end turned into "!" by
    // the pause, and the closing tap adds nothing because the node is still paused.
    EXPECT_EQ(tapped(), "NnN!");
}

} // namespace
