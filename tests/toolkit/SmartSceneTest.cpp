/*
 * Checks a scene that keeps its layers in levels. An exclusive push puts a shadow over what is
 * there and stops it, while any other push joins the level that is running; removing a layer wakes
 * what lies beneath only if nothing else covers it. The fixture runs such a scene with one main
 * layer, and its push() builds further layers from markup, so a test can give them their own
 * actions and events.
 */
#include "toolkit/nodes/SmartScene.h"
#include "support/toolkit/ToolkitTest.h"
#include "toolkit/nodes/LayerExt.h"

namespace {

using namespace engine;

class Stack : public support::ToolkitTest {
protected:
    Stack() {
        writeImage("square.png", Image(1, 1, kWhite));
        main->setDispatchKeyBack(false);
        stack->addChild(main);
        stack->addToMainStack(main);
        run(stack);
    }

    IntrusivePtr<LayerExt> push(bool exclusive, const std::string& content = {}) {
        auto layer = dynamic_pointer_cast<LayerExt>(build("<n type='layerext'>" + content + "</n>"));
        stack->pushLayer(layer, exclusive);
        return layer;
    }
    long shadows() const {
        // Counting moves the scene on by two frames, so that shadows just added or dropped have
        // settled. In the combined checks the running states are therefore read before the count.
        step(2);
        return std::ranges::count(stack->getChildren(), "shadow", &Node::getName);
    }

    // Both members are made here, before the constructor's body, which already links them
    // together.
    IntrusivePtr<SmartScene> stack = make<SmartScene>();
    IntrusivePtr<LayerExt> main = make<LayerExt>();
};

TEST_F(Stack, OnlyTheTopLevelRunsAndTheBackKeyClosesOneLayerAtATime) {
    const auto window = push(true);
    const auto dialog = push(true);
    const auto tip = push(false);
    // Three layers were pushed but only two of them exclusively, and the tip brings no shadow.
    EXPECT_EQ(shadows(), 2);
    EXPECT_EQ(find("shadow").getOpacity(), 196);
    EXPECT_EQ(tip->getLocalZOrder(), 6);

    pressKey(KeyCode::Back);
    // The tip shared the dialog's level, so closing it changes nothing for the dialog, and the
    // window beneath goes on waiting.
    EXPECT_TRUE(!tip->getParent() && dialog->isRunning() && !window->isRunning());
    pressKey(KeyCode::Back);
    EXPECT_TRUE(window->isRunning() && !main->isRunning() && shadows() == 1);
    pressKey(KeyCode::Back);
    EXPECT_TRUE(main->isRunning() && shadows() == 0 && stack->getTopLayer() == main);
}

TEST_F(Stack, ASpinnerTakenFromUnderADialogWakesNothing) {
    const auto spinner = push(true);
    const auto dialog = push(true);
    // The dialog still covers main, so taking out the layer between them must drop one shadow
    // without waking main.
    spinner->removeFromParent();
    EXPECT_TRUE(!main->isRunning() && dialog->isRunning() && shadows() == 1);
    dialog->removeFromParent();
    EXPECT_TRUE(main->isRunning() && shadows() == 0);
}

TEST_F(Stack, AWindowAppearsOnceAndHoldsItsLevelUntilItsListRemovesIt) {
    const auto window = push(true, "<actions><a name='in' value='MoveBy[0,1,0]'/><a name='out' "
                                   "value='Sequence[FadeOut[0.5],RemoveSelf[]]'/></actions>"
                                   "<events><e name='appearance'><runaction action='in'/></e><e "
                                   "name='disappearance'><runaction action='out'/></e></events>");
    // Covering the whole scene and coming back makes the window enter a second time. Its
    // appearance must not run again: each run moves it by 1, and at the end x has to be 1, not 2.
    director().pushScene(make<Scene>());
    step();
    director().popScene();
    step();
    // The closing actions last 0.5 seconds and remove the window at their end. After 0.4 seconds
    // it still holds main back; after 0.6 it is gone and main runs.
    window->disappearance();
    pass(0.4f);
    EXPECT_FALSE(main->isRunning());
    pass(0.2f);
    EXPECT_TRUE(main->isRunning() && window->getPosition().x == 1);
}

TEST_F(Stack, AWindowCoveredAsItEasesInStandsEasedBeneath) {
    const auto window = push(true, "<actions><a name='in' value='FadeIn[0.5]'/><a name='rise' value='MoveTo[0.5,0,0]'/>"
                                   "<a name='spin' value='RepeatForever[RotateBy[1,360]]'/></actions>"
                                   "<events><e name='appearance'><setproperty opacity='0'/><runaction action='in'/>"
                                   "<runaction target='part' action='rise'/><runaction action='spin'/></e></events>"
                                   "<node name='part' type='node' y='-50'/>");
    step();
    // The window is covered one frame into its half-second eases. A stopped layer gets no more
    // steps, so the finite actions are taken straight to their ends: opacity 255 instead of nearly
    // 0, and the part at 0 instead of near -50.
    push(true);
    EXPECT_FALSE(window->isRunning());
    EXPECT_EQ(window->getOpacity(), 255);
    EXPECT_EQ(find("part").getPosition().y, 0);
    // What keeps going while the window runs only waits.
    EXPECT_EQ(window->getRunningActionCount(), 1u);
}

TEST_F(Stack, ADeferredPushCompletesEvenWithoutAShadowPictureOrAMainLayer) {
    tolerateMistakes();
    // Replaces the fixture's scene with one that has no main layer, so the push finds nothing
    // beneath it.
    run(stack = make<SmartScene>());
    stack->setShadowResource("none.png");
    stack->setDurationShadowFade(0.5f);
    // This mode overrules the false passed to pushLayer below, which is why one shadow is expected
    // at the end.
    stack->setPushMode(SmartScene::PushLayerMode::AlwaysExclusive);
    const auto window = make<LayerExt>();
    // The last argument defers the layer until the shadow has faded in. With a fade of 0.5 seconds
    // it is still out at 0.4 and runs at 0.6.
    stack->pushLayer(window, false, true);
    pass(0.4f);
    EXPECT_FALSE(window->isRunning());
    pass(0.2f);
    EXPECT_TRUE(window->isRunning() && stack->getTopLayer() == window && shadows() == 1);
}

} // namespace
