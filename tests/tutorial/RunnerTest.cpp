/*
 * Plays small tutorial scripts in a client scene and checks when they stop, go on and clean up. A
 * script runs through its steps at once until it meets a wait, which may end by time, by a node
 * appearing or by a notification from the model; isWaiting() tells whether it is held. The fixture
 * puts one button into the scene, which serves both as a target to point at and as a probe for
 * locked touches.
 */
#include "Scripts.h"
#include "app/client/Model.h"
#include "model/Messages.h"
#include "support/client/ClientTest.h"
#include "toolkit/widgets/Button.h"

namespace {

using namespace support;
using engine::Vec2;

class TutorialRunner : public ClientTest {
public:
    TutorialRunner() {
        TutorialHelper::shared().attach();
        show<Button>("<node type='ui_button' name='target' imageN='square.png' size='400x100' pos='500x300'/>")
            .setClickCallback([this](engine::RefCounted*) { ++clicks; });
    }

    // Compares the count before and after the tap, so clicks made earlier in a test do not matter.
    // False means that something held the touch back.
    bool tapReachesTheScene() {
        const int before = clicks;
        tap(find("target"));
        return clicks > before;
    }
    // Looks only at the scene's direct children, not deeper.
    static int count(const std::string& name) {
        return static_cast<int>(
            std::ranges::count_if(scene().getChildren(), [&](const auto& node) { return node->getName() == name; }));
    }

    int clicks = 0;
};

TEST_F(TutorialRunner, RunsUpToAWaitAndOnWhenItIsOver) {
    play("<Analitics event='hello' value='3'/><WaitUi name_element='late'/><Complete name_tutorial='test'/>");
    step(3);
    EXPECT_TRUE(reported("hello"));
    // Complete stands behind the wait, so the tutorial does not count as done while the wait
    // lasts.
    EXPECT_TRUE(TutorialHelper::shared().canLaunch("test"));

    show("<node type='node' name='late'/>");
    // One step both ends the wait and runs Complete, after which the tutorial can no longer be
    // launched.
    step();
    EXPECT_FALSE(isWaiting());
    EXPECT_FALSE(TutorialHelper::shared().canLaunch("test"));
    EXPECT_THROW(TutorialHelper::shared().launch("unknown"), std::out_of_range);
}

TEST_F(TutorialRunner, ASleepLocksTouchesWhileItLastsAndAnEmptyOneIsPassedOver) {
    play("<Sleep/><Sleep duration='1'/><Sleep duration='1' lock_touches='false'/>");
    EXPECT_FALSE(tapReachesTheScene());
    // The empty sleep takes no time and the locking one is over after 1 second, so at 1.1 the
    // script is in the third, which lets touches through but still waits.
    pass(1.1f);
    EXPECT_TRUE(tapReachesTheScene());
    EXPECT_TRUE(isWaiting());
    pass(1);
    EXPECT_FALSE(isWaiting());
}

TEST_F(TutorialRunner, NothingOfAReplacedTutorialActsOnTheNext) {
    // One wait ends by a notification and the other by time. Both are left pending when the next
    // script starts, and both then get what they waited for: the notification, and 1 second
    // against 0.5.
    for (const char* wait : {"<WaitResponseAbilityChanged/>", "<Sleep duration='0.5'/>"}) {
        play("<HighlightUi name_element='target'/><MoveHand from_element='target' to_element='target'/>"
             "<LockTouches lock='true'/>" +
             std::string(wait));
        play("<WaitUi name_element='never'/>");
        MODEL().observerAbilityChanged.notify();
        pass(1);
        // The new script waits for a node that never comes, so an end of this wait could only be
        // the work of the old script.
        EXPECT_TRUE(isWaiting()) << wait;
        EXPECT_TRUE(tapReachesTheScene()) << wait;
        EXPECT_EQ(count("tutorial_highlight") + count("tutorial_hand"), 0) << wait;
    }
}

TEST_F(TutorialRunner, EveryWaitForAWindowNeedsItToOpenAndClose) {
    play("<WaitWindowWasClosed window='shop'/><WaitWindowWasClosed window='shop'/>");
    for (int round = 0; round < 2; ++round) {
        // A window that has not been opened yet is no closed window, so these steps must not end
        // the wait.
        step(3);
        ASSERT_TRUE(isWaiting());
        engine::Node& window = show("<node type='layerext' name='shop'/>");
        // Lets the wait see the window open before it is removed. In the second round the closing
        // seen in the first must not count again.
        step();
        window.removeFromParent();
    }
    step();
    EXPECT_FALSE(isWaiting());
}

TEST_F(TutorialRunner, TwoWaitsOnOneObserverNeedTwoNotifications) {
    play("<WaitResponseCommand command_type='ResponseOk'/><WaitResponseCommand command_type='ResponseOk'/>");
    zr::CommandSequence answer;
    // The reference points into the answer, so what is added to it later is found one level down
    // when the same answer is sent again.
    auto& inner = answer.append_new<zr::CommandSequence>();
    MODEL().observerResponse.notify(&answer);
    inner.append_new<zr::ResponseOk>();
    MODEL().observerResponse.notify(&answer);
    // The first notification held no ResponseOk and the second one ended only the first wait. The
    // third is needed for the other.
    EXPECT_TRUE(isWaiting());
    step();
    MODEL().observerResponse.notify(&answer);
    EXPECT_FALSE(isWaiting());
}

TEST_F(TutorialRunner, OutsideABattleItsStepsAreSkippedAndItsWaitsGoOn) {
    play("<CenterCameraToPos pos='1x1'/><CenterCameraToUnit name_unit='camp'/><LockMovingUnits/><UnlockMovingUnits/>"
         "<LockScrollArea/><LockMenuUnit/><ShowDoubleTap on_unit='camp'/><RemoveDoubleTap/><UnHighlightUi/>"
         "<HighlightUi name_element='x'/><HideUi name_element='x'/><MoveHand from_element='x' to_element='target'/>"
         "<SetPropertyToNode node_path='x' property='x' value='1'/><CreateNode parent_path='x'/>");
    // The steps that need a battle or the absent node x were all passed over, as any one that held
    // the script would leave it waiting.
    EXPECT_FALSE(isWaiting());
    for (const std::string wait : {"UnitInArea", "Energy", "CreateUnitStart", "CreateUnitFinish", "UnitSelected",
                                   "CampDestroy", "Capture", "ConstructionFinished"}) {
        play("<Wait" + wait + "/>");
        step(2);
        // Unlike steps, waits must not be skipped: with no battle their condition is never met,
        // and they hold without failing.
        EXPECT_TRUE(isWaiting()) << wait;
    }
}

TEST_F(TutorialRunner, AHighlightStretchesOverItsTargetAndFollowsIt) {
    show("<node type='node' name='point'/>");
    play("<HighlightUi name_element='point'/>");
    // The point has no size, and the highlight keeps its scale of 1 instead of shrinking to 0.
    EXPECT_EQ(getNodeByPath(&find("tutorial_highlight"), "hand")->getScale(), Vec2(1, 1));

    play("<HighlightUi name_element='point'/><HighlightUi name_element='target'/><UnHighlightUi/>");
    // One of the two highlights was taken away. The scale below shows that the one left is the
    // target's.
    ASSERT_EQ(count("tutorial_highlight"), 1);
    engine::Node& highlight = find("tutorial_highlight");
    // The target is 400x100 and the scale a tenth of that. The shadow inside is scaled by 1 / 40
    // and 1 / 10, so it keeps its own size in spite of its stretched parent.
    EXPECT_EQ(highlight.getScale(), Vec2(40, 10));
    EXPECT_EQ(getNodeByPath(&highlight, "shadow")->getScale(), Vec2(0.025f, 0.1f));
    find("target").setPosition({900, 700});
    step();
    EXPECT_EQ(highlight.getPosition(), Vec2(900, 700));
    // The highlight lies over the button but must not swallow its touches.
    EXPECT_TRUE(tapReachesTheScene());
}

TEST_F(TutorialRunner, TheHandSweepsAtItsSpeedAndStartsOver) {
    show("<node type='node' name='goal' pos='1500x300'/>");
    play("<MoveHand from_element='target' to_element='goal'/>");
    pass(2.5f);
    // The way from 500 to 1500 takes 5 seconds at 200 points a second, so the hand is halfway now.
    // At 5.5 seconds it is half a second into its next sweep, at 600.
    EXPECT_THAT(find("tutorial_hand").getPosition(), IsNear(Vec2(1000, 300), 5));
    pass(3);
    EXPECT_THAT(find("tutorial_hand").getPosition(), IsNear(Vec2(600, 300), 10));
}

TEST_F(TutorialRunner, ANewTextReplacesTheOldAndTheCheckClosesItself) {
    play("<ShowText text='tutorial_move'/><ShowText text='tutorial_select' size='800x300'/>"
         "<ShowCheck text='tutorial_move_done'/>");
    EXPECT_EQ(count("tutorial_check"), 1);
    // Gives the replaced text time to finish closing, and the check time to go without being told.
    pass(2);
    EXPECT_EQ(count("tutorial_text"), 1);
    EXPECT_EQ(count("tutorial_check") + count("tutorial_text_closing"), 0);
    // The size belongs to the second text, so it is the new one that stayed.
    EXPECT_EQ(find("back").getContentSize(), engine::Size(800, 300));
}

} // namespace
