/*
 * Drives the widgets as a player would, with touches, wheel turns and time, and checks where
 * things end up. Widgets are built from markup and then stepped, because actions, zoom and gliding
 * take effect in frames and not in the calls that ask for them. Many tests share one scrolling
 * camera, whose expected positions follow from its view and content sizes. The last test draws for
 * real and reads a pixel to tell a blurred layer from a sharp one.
 */
#include "engine/input/EventDispatcher.h"
#include "engine/widgets/Text.h"
#include "support/engine/SampleFiles.h"
#include "support/toolkit/ToolkitTest.h"
#include "toolkit/actions/ActionText.h"
#include "toolkit/actions/ActionType.h"
#include "toolkit/layout/mlObjectFactory.h"
#include "toolkit/nodes/SmartScene.h"
#include "toolkit/widgets/DropDownMenu.h"
#include "toolkit/widgets/LayerBlur.h"
#include "toolkit/widgets/ScrollLayer.h"

namespace {

using namespace engine;

class Widgets : public support::ToolkitTest {
protected:
    Widgets() {
        support::writeSampleFiles(*this);
        writeImage("square.png", Image(1, 1, kWhite));
    }

    // The content is twice the view each way. At scale 1 the layer's x can run from -1920 to 0 and
    // its y from -1080 to 0, and scale 0.5 is the smallest that still fills the view.
    static ScrollLayer& camera() {
        return show<ScrollLayer>("<n type='scrolllayer' visiblesize='1920x1080' contentsize='3840x2160'/>");
    }
};

TEST_F(Widgets, AFillFollowsItsButtonAndGreysWhileAnActionDisablesIt) {
    writeImage("base_frame.png", Image(20, 20));
    writeImage("base_fill.png", Image(8, 8));
    auto& button = show<::Button>("<n type='ui_button' frame_with_fill='texture:base,x:5,y:2' size='100x50' text='a'"
                                  " action='Sequence[Disable[],DelayTime[1],Enable[]]'/>");
    Node& fill = *getNodeByPath(&button, "normal")->getChildren().at(0);
    step();
    // The fill is inset on both sides: 100 - 2 * 5 = 90 wide and 50 - 2 * 2 = 46 high.
    EXPECT_EQ(fill.getBoundingBox(), Rect(5, 2, 90, 46));
    // The fill has a program state only while it is drawn grey, so its absence below shows that
    // Enable put the normal drawing back.
    EXPECT_TRUE(fill.getProgramState() && button.title().getOpacity() == 128);
    pass(1);
    EXPECT_TRUE(!fill.getProgramState() && button.isEnabled());
}

TEST_F(Widgets, TipsShowWhileTheButtonIsHeld) {
    // The tag has to be registered before any markup can use it.
    mlObjectFactory::shared().book<TipsButton>("tips_button");
    show("<n type='tips_button' size='100x100'><node type='node' name='tips'/></n>");
    EXPECT_FALSE(find("tips").isVisible());
    touch(TouchPhase::Began, {});
    EXPECT_TRUE(find("tips").isVisible());
    // The finger is lifted far outside the button of 100x100, and the tips must be hidden all the
    // same.
    touch(TouchPhase::Ended, {500, 0});
    EXPECT_FALSE(find("tips").isVisible());
}

TEST_F(Widgets, ADropDownListIsAsTallAsItsItemsHoweverOftenItIsArranged) {
    const std::string item = "<node type='ui_button' name='item' size='250x60' sound=''/>";
    auto& menu =
        show<DropDownMenu>("<n type='ui_drop_down_menu' size='200x50' pos='500x800'>" + item + item + item + "</n>");
    find<::Button>("button").setSoundOnClick("");
    tap(menu);
    EXPECT_TRUE(menu.isOpen());
    // Three items of 60 make 180, and the width is that of the items, not the menu's own 200.
    EXPECT_EQ(find("scroll").getContentSize(), Size(250, 180));
    // The list hangs from the menu's lower left corner, which is at 400, 775. Half an item further
    // right and down is 525, 745.
    EXPECT_EQ(centerOf(find("item")), Vec2(525, 745));
    tap(Vec2(1500, 100));
    EXPECT_FALSE(menu.isOpen());
}

TEST_F(Widgets, TheCameraIsDraggedWithinItsContentAndAShortDragIsATap) {
    ScrollLayer& layer = camera();
    // Each axis is held on its own: 100 comes back to 0, and -5000 stops at 1080 - 2160 = -1080.
    EXPECT_EQ(layer.fitPosition({100, -5000}), Vec2(0, -1080));
    EXPECT_EQ(std::pair(layer.fitScale(0.1f), layer.fitScale(3)), std::pair(0.5f, 2.f));
    int taps = 0;
    const auto ground = engine::make<engine::Node>();
    ground->setContentSize({1000, 1000});
    layer.addChild(ground);
    layer.addTouchable(ground.get(), [&] { ++taps; });
    // This drag of 30 points still counts as a tap on the ground, while the next one of 100 moves
    // the camera, so only one tap is counted.
    drag({500, 500}, {470, 500});
    drag({500, 500}, {400, 500});
    EXPECT_EQ(taps, 1);
    // Read before any time passes, so that what follows measures the glide alone.
    const float released = layer.getPosition().x;
    pass(1);
    EXPECT_LT(layer.getPosition().x, released - 20);
    layer.scrollToPosition({2000, 1000}, 0.5f);
    pass(0.6f);
    // scrollToPosition brings a point of the content to the middle of the view, which is 960, 540.
    EXPECT_EQ(layer.toWorldSpace({2000, 1000}), Vec2(960, 540));
}

TEST_F(Widgets, TheCameraGlidesOnAsFarAsTheFingerWentInItsLastFrameHoweverOftenItsMovesCame) {
    ScrollLayer& layer = camera();
    // Starts far from the edges, as a glide cut short by one could not be compared. The three runs
    // drag 60, 180 and 60 points and glide about 32 each, which leaves x near -1400, well short of
    // -1920.
    layer.setScrollPosition({-1000, -500});
    step();
    // A finger reports once a frame; a mouse may report less often, in jumps, or several times within one frame.
    const auto glide = [&](int frames, int moves) {
        // Ends any glide left from the previous run, which would add to the one being measured.
        layer.stopAccelerate();
        touch(TouchPhase::Began, {1000, 500});
        step();
        Vec2 at(1000, 500);
        for (int i = 0; i < 6; ++i) {
            for (int move = 0; move < moves; ++move) {
                // The finger covers 10 points a frame whatever the rhythm: 30 at once for three
                // frames, or four moves of 2.5 within one. Equal speeds must give equal glides.
                at.x -= 10.f * static_cast<float>(frames) / static_cast<float>(moves);
                touch(TouchPhase::Moved, at);
            }
            step(frames);
        }
        touch(TouchPhase::Ended, at);
        const float released = layer.getScrollPosition().x;
        pass(1);
        return released - layer.getScrollPosition().x;
    };
    // At 10 points a frame the speed starts at 150 and loses 6 a frame: 25 frames of glide.
    const float byFinger = glide(1, 1);
    // The speeds 150, 144 and so on down to 6 add up to 150 * 26 / 2 = 1950. Each lasts a sixtieth
    // of a second, which makes 32.5 points.
    EXPECT_NEAR(byFinger, 150.f * 26 / 2 / 60, 1);
    EXPECT_FLOAT_EQ(glide(3, 1), byFinger);
    EXPECT_FLOAT_EQ(glide(1, 4), byFinger);
}

TEST_F(Widgets, WhatMovesTheCameraInTheFrameOfAZoomGoesByTheNewZoom) {
    ScrollLayer& layer = camera();
    layer.setScroll(0.5f, {});
    layer.setScrollPosition({-5000, -5000});
    step();
    // At half the size the content just covers the view.
    EXPECT_EQ(layer.getPosition(), Vec2());

    // Both turns fall in one frame and both must count: 0.5 + 0.2 + 0.2 = 0.9.
    director().events().dispatchScroll(1, {0, 1080});
    director().events().dispatchScroll(1, {0, 1080});
    step();
    EXPECT_FLOAT_EQ(layer.getScale().x, 0.9f);

    layer.setScroll(2, {});
    // The zoom of 2 has been asked for but not yet stepped. An offset worked out with the old 0.9
    // would miss the middle of the view.
    layer.scrollToPosition({2000, 1000}, 0);
    step();
    EXPECT_EQ(layer.toWorldSpace({2000, 1000}), Vec2(960, 540));
}

TEST_F(Widgets, TheCameraZoomsAboutTheFingersAndSurvivesBeingSwitched) {
    ScrollLayer& layer = camera();
    layer.enableEventTouches();
    // This finger is never lifted. Switching the touches off must forget it, or the two below
    // would be taken together with a third.
    touch(TouchPhase::Began, {9, 9}, 5);
    layer.disableEventTouches();
    layer.enableEventTouches();
    touch(TouchPhase::Began, {600, 500}, 0);
    // Both fingers start on one spot, so there is no distance to divide by yet. The first move
    // makes it 200, the second 300, and the zoom is 300 / 200 = 1.5.
    touch(TouchPhase::Began, {600, 500}, 1);
    touch(TouchPhase::Moved, {800, 500}, 1);
    touch(TouchPhase::Moved, {900, 500}, 1);
    step();
    EXPECT_EQ(layer.getScale().x, 1.5f);
    // The point midway between the fingers at 600 and 900 is the one that stays in place.
    EXPECT_EQ(layer.toWorldSpace({750, 500}), Vec2(750, 500));
    director().events().dispatchScroll(1, {0, 1080});
    step();
    EXPECT_FLOAT_EQ(layer.getScale().x, 1.7f);
}

TEST_F(Widgets, NumbersAreCountedAndTextsTyped) {
    auto& counter = show<engine::Text>("<n type='ui_text' text='120'/>");
    auto& typed = show<engine::Text>("<n type='ui_text'/>");
    counter.runAction(ActionText::create(1, 200, true, "+", "%"));
    typed.runAction(ActionType::create(1, "Привет"));
    // Half of the time gives half of the way: 120 + 80 / 2 = 160, and three of the six letters.
    // Those letters take two bytes each in UTF-8, so typing has to go by letters and not by bytes.
    director().step(0.5f);
    EXPECT_EQ(counter.getString() + typed.getString(), "+160%При");
}

// A layer that is blurred while it does not run, which is the state an exclusive layer above puts
// it in. visitContent names LayerExt::visit outright, because a plain visit would lead back into
// visitWithBlur.
struct Dialog : LayerExt, LayerBlur {
    bool isBlurActive() const override { return !isRunning(); }
    void visitContent(Renderer& renderer, const DrawContext& parent) override { LayerExt::visit(renderer, parent); }
    void visit(Renderer& renderer, const DrawContext& parent) override { visitWithBlur(renderer, parent); }
};

/// Saves screenshots/blur.png.
TEST_F(Widgets, ACoveredDialogIsBlurredAndCapturedAnewWhenBlurIsSetAgain) {
    useRealDrawing({960, 540});
    mlObjectFactory::shared().book<Dialog>("blurred");
    std::string rows;
    for (int i = 0; i < 12; ++i)
        rows += "<node type='ui_text' fontsize='56' textarea='900x100' text='Съешь ещё этих мягких булок'/>";
    const auto list = dynamic_pointer_cast<Dialog>(
        build("<n type='blurred' useblur='yes'><node type='sprite' image='square.png' size='200x200'/>"
              "<node type='ui_scroll' pos='300x140' size='1000x800' inner_size='1000x1200' layout_type='vertical'>" +
              rows + "</node></n>"));
    const auto stack = make<SmartScene>();
    // A shadow that is not seen cannot darken the sampled pixel, so a change there comes from the
    // blur.
    stack->setOpacityShadowFade(0);
    run(stack);
    stack->pushLayer(list, true);
    // The white square reaches 100 points from the corner, or 50 pixels in this half-size window,
    // so x 50 lies just past its edge. It is black while the picture is sharp and lit once blur
    // spreads the white.
    const auto besideTheSquare = [] { return step(12), screenshot().at(50, 520).r; };
    EXPECT_EQ(besideTheSquare(), 0);

    stack->pushLayer(
        dynamic_pointer_cast<Layer>(
            build("<n type='layerext'><node type='ui_button' imageN='square.png' color='2f8fe6' size='700x240'"
                  " pos='1200x540'/><node type='ui_text' fontsize='64' text='Открыть сундук?' pos='1200x540'/></n>")),
        true);
    EXPECT_GT(besideTheSquare(), 50);
    // Setting the blur again while the layer is covered calls for a new capture, and that too must
    // come out blurred.
    list->setIsUseBlur(true);
    EXPECT_GT(besideTheSquare(), 50);
    saveScreenshot("blur");
}

} // namespace
