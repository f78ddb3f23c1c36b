/*
 * Checks that the attributes of a layout arrive at the nodes they describe. A test shows one
 * element with many attributes at once and compares the getters, or calls setProperty() when the
 * order of changes matters. Two sample pictures recur: quarters.png measures 32x32 and
 * things/red.png 16x16, so a size tells which picture a widget took.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "support/engine/SampleFiles.h"
#include "support/model/ScriptedDraws.h"
#include "support/toolkit/ToolkitTest.h"
#include "toolkit/properties/Images.h"
#include "toolkit/widgets/Button.h"
#include "toolkit/widgets/PageView.h"
#include "toolkit/widgets/Wrappers.h"

namespace {

using namespace engine;

class Properties : public support::ToolkitTest {
protected:
    Properties() {
        support::writeSampleFiles(*this);
        folder.write("core/ini/std/textures.xml",
                     "<t><i path='quarters.png' left='4' right='4' top='8' bottom='16'/></t>");
        // Has to follow the write above, since it reads the margins from that file. Pictures shown
        // later take their slices from them.
        xmlLoader::loadNineScaleInfo();
    }
};

TEST_F(Properties, EveryKeywordHasItsNumber) {
    int booked = 0;
    for (int id = 1; id < 200; ++id)
        booked += !xmlLoader::propertyTypeToStr(id).empty();
    // The number of ids from 1 to 199 that have a keyword. Booking a new keyword in that range
    // means raising it. The 0 given for fontsystem below lies outside the count.
    EXPECT_EQ(booked, 89);
    for (const auto& [keyword, id] :
         {std::pair("image", 41), {"do_layout", 101}, {"indicator_color_non_active", 116}, {"fontsystem", 0}})
        EXPECT_EQ(xmlLoader::strToPropertyType(keyword), id);
}

TEST_F(Properties, ShapeAnyNode) {
    Node& node =
        show("<n type='node' id='n' size='100x50' strech='300x100:min' rotation='30' skew='1x2' center='1x0' "
             "pos='right:-20x5'"
             " z='-3' globalzorder='4' opacity='300' color='ff0000' visible='no' cascadecolor='yes' cascadeopacity='no'"
             " shaderprogram='grayscale'/>");
    // The stretch allows 300 / 100 = 3 across and 100 / 50 = 2 up; min takes the smaller for both,
    // so the scale is 2. The position counts from the right edge of a scene 1920 wide: 1920 - 20 =
    // 1900.
    EXPECT_EQ(std::tuple(node.getScale(), node.getSkew(), node.getAnchor(), node.getPosition(), node.getRotation()),
              std::tuple(Vec2(2, 2), Vec2(1, 2), Vec2(1, 0), Vec2(1900, 5), 30));
    // Opacity is kept in one byte, so 300 wraps round to 300 - 256 = 44 and is not held at 255.
    EXPECT_EQ(std::tuple(node.getName(), node.getLocalZOrder(), node.getGlobalZOrder(),
                         Rgba(node.getColor(), node.getOpacity())),
              std::tuple("n", -3, 4, Rgba(kRed, 44)));
    EXPECT_TRUE(!node.isVisible() && node.cascadesColor() && !node.cascadesOpacity() && node.getProgramState());

    show("<n type='node' size='300x200'><node type='sprite' name='s' "
         "makeup='left:10,right:10,height:40,center_v:-20'/></n>");
    // In a parent of 300x200 the margins leave 300 - 10 - 10 = 280 of width. The middle position
    // would be (200 - 40) / 2 = 80, and center_v lowers it by 20 to 60.
    EXPECT_EQ(find("s").getBoundingBox(), Rect(10, 60, 280, 40));
}

TEST_F(Properties, APictureKeepsTheSizeItWasGivenAndTakesItsSlices) {
    auto& sprite = show<Sprite>("<n type='sprite' size='100x100' image='quarters.png' blending='additive'/>");
    EXPECT_EQ(sprite.getContentSize(), Size(100, 100));
    // The margins become shares of the 32x32 picture: left 4 / 32 = 0.125, top 8 / 32 = 0.25,
    // width (32 - 4 - 4) / 32 = 0.75 and height (32 - 8 - 16) / 32 = 0.25.
    EXPECT_EQ(sprite.getCenterRect(), Rect(0.125f, 0.25f, 0.75f, 0.25f));
    EXPECT_EQ(sprite.getBlendFunc(), kBlendAdditive);
    EXPECT_EQ(show("<n type='sprite' size='9x9' image='things/red.png'/>").getContentSize(), Size(9, 9));
    // With no size given, the picture sets it, and naming slices does not change that.
    EXPECT_EQ(show("<n type='ui_image' image='things/red.png' scale_9='4x4,8x8'/>").getContentSize(), Size(16, 16));
    EXPECT_EQ(show<Sprite>("<n type='sprite' image='quarters.png' size='64x32' wrap='yes'/>")
                  .getTexture()
                  ->getParameters()
                  .wrapS,
              Wrap::Repeat);

    auto& timer = show<ProgressTimer>("<n type='progresstimer' image='things/red.png' progresstype='bar' percent='40' "
                                      "midpoint='0x0' barchangerate='1x0'/>");
    EXPECT_EQ(std::tuple(timer.getType(), timer.getPercentage(), timer.getContentSize()),
              std::tuple(ProgressTimer::Type::Bar, 40, Size(16, 16)));
    auto& particles = show<ParticleSystem>("<n type='particle' resource='sparks.xml' position_type='grouped'/>");
    pass(0.5f);
    EXPECT_TRUE(particles.getParticleCount() > 20 &&
                particles.getPositionType() == ParticleSystem::PositionType::Grouped);
}

TEST_F(Properties, ATextKeepsItsWidthOnTheScreenEvenThroughAScaleOfZero) {
    auto& text = show<engine::Text>(
        "<n type='ui_text' text='Hi' font='arial' fontsize='30' textwidth='200' scale='2' textalign='center'"
        " v_align='' enableshadow='' enableoutline='width:3' enableglow='ff0000ff'/>");
    Label& label = text.label();
    // Empty values are meaningful here: v_align falls to the bottom, and the shadow gets its
    // default offset of 2 to the right and 2 down.
    EXPECT_EQ(std::tuple(label.getFontSize(), label.getHorizontalAlignment(), label.getVerticalAlignment(),
                         label.getShadow()->offset, label.getOutline()->width, *label.getGlow()),
              std::tuple(30, HAlign::Center, VAlign::Bottom, Vec2(2, -2), 3, Rgba(kRed)));
    // The order is the point of the test. The width is changed while the scale is 0, when a width
    // on the screen cannot be divided by the scale, and then the scale returns to 1.
    for (const auto& [keyword, value] :
         {std::pair("scale", "0"), {"textwidth", "50"}, {"scale", "1"}, {"textheight", "70"}, {"disableshadow", ""}})
        xmlLoader::setProperty(&text, keyword, value);
    xmlLoader::setProperty(&text, 65, "");
    // The 100 fits a width of 50 counted at 2, the last scale that was not 0: 100 on the screen,
    // which needs 100 at scale 1.
    EXPECT_EQ(text.getContentSize(), Size(100, 70));
    EXPECT_FALSE(label.getShadow() || label.getOutline());
}

TEST_F(Properties, SetUpWidgets) {
    auto& button = show<::Button>(
        "<n type='ui_button' imageN='quarters.png' imageD='things/red.png' text='Go' textcolor='00ff00' textwidth='90'"
        " linespacing='4' scale_effect='no' swallowtouches='no' enabled='no'/>");
    // Turning the scale effect off is expressed as a zoom of 0.
    EXPECT_TRUE(button.getChildByName("disabled")->isVisible() && !button.swallowsTouches() &&
                button.getZoomScale() == 0);
    // The button takes its 32x32 from the normal picture, although it is disabled and shows the
    // 16x16 one.
    EXPECT_EQ(std::tuple(button.getContentSize(), button.title().getColor(), button.title().getContentSize().width,
                         button.title().getLineSpacing()),
              std::tuple(Size(32, 32), kGreen, 90, 4));

    auto& list = show<ScrollView>(
        "<n type='ui_scroll' size='100x100' inner_size='400x50' inner_pos='-30x0' direction='both' clipping='no'"
        " scrollbarwidth='3' scrollbarcolor4='ff000080' scrollbarautohide='no' layout_type='h'/>");
    // The content asked for a height of 50 inside a view of 100, and is raised to the height of
    // the view.
    EXPECT_EQ(list.innerContainer().getBoundingBox(), Rect(-30, 0, 400, 100));
    // The last two digits of the colour are its opacity: 80 in hexadecimal is 128.
    EXPECT_TRUE(list.getDirection() == ScrollView::Direction::Both && !list.clipsChildren() &&
                list.scrollBar().getWidth() == 3 && list.scrollBar().getOpacity() == 128 &&
                list.innerContainer().getLayoutType() == Layout::Type::Horizontal);

    auto& pages = show<::PageView>(
        "<n type='ui_pageview' size='300x200' indicator_position='5x6' indicator_image='things/red.png'>"
        "<pages><p type='ui_layout'/><p type='node'/></pages><page type='ui_image'/></n>");
    // The two entries inside pages are counted; the single page element after them adds none. A
    // plain node used as a page is given the size of the view.
    EXPECT_TRUE(pages.getPageCount() == 2 && pages.getPage(1)->getContentSize() == Size(300, 200) &&
                pages.indicator().getPosition() == Vec2(5, 6));

    auto& box = show<::EditBox>(
        "<n type='ui_editbox' size='200x50' imageN='quarters.png' text='a' place_holder='b' fontsize='33'/>");
    EXPECT_TRUE(box.background().getFrame() && box.field().getString() == "a" &&
                box.field().placeholderLabel().getFontSize() == 33);
    EXPECT_EQ(show<Slider>("<n type='ui_slider' slider_bar='quarters.png' slider_ballN='things/red.png'/>")
                  .ball()
                  .getContentSize(),
              Size(16, 16));

    Node& row = show("<n type='ui_layout' layout_type='horizontal'><node type='ui_layout' size='30x5'/><node "
                     "type='ui_layout' size='40x5'/>"
                     "<node type='ui_layout' size='50x5' visible='no'/><node path='.' do_layout='auto_size'/></n>");
    // 30 + 40 = 70: the hidden child of 50 takes no room. The do_layout entry stands last, so the
    // row is measured when its children are there.
    EXPECT_EQ(row.getContentSize().width, 70);
}

TEST_F(Properties, ALinkPassesAValueOnThoughItAnswersFalse) {
    Node& root = show("<n type='nodeext'><node type='ui_text' name='caption'/>"
                      "<propertylinks><link name='title' target='caption' property='text'/></propertylinks></n>");
    // A link answers false even when the value has arrived, so callers must not read false as
    // proof that nothing was set.
    EXPECT_FALSE(xmlLoader::setProperty(&root, "title", "Hello"));
    EXPECT_EQ(find<engine::Text>("caption").getString(), "Hello");
}

TEST_F(Properties, EveryActionTextDoesWhatItSays) {
    // Fixes the draw at 1, which picks the second of the two choices in the
    // @(FadeIn[1]/FadeTo[1,77]) text below.
    const support::ScriptedDraws draws{1};
    // Shows a fresh sprite with the action and lets one second pass, so the actions below must
    // reach the compared value within that time.
    const auto after = [](const std::string& action) -> Sprite& {
        auto& sprite = show<Sprite>("<n type='sprite' action='" + action + "'/>");
        pass(1);
        return sprite;
    };
    for (const std::string ease : {"Bounce", "Back", "Sine", "Ease"}) {
        // Four curves with three endings make twelve names. Their paths differ, but each must end
        // exactly on 100.
        for (const char* end : {"In", "Out", "InOut"})
            EXPECT_EQ(after(ease + end + "[ MoveBy[1, 100, 0], 2 ]").getPosition().x, 100) << ease << end;
    }
    // The move leads to (1, 1), the jump to (5, 5), and three jumps by 1 to (8, 5), all within
    // half a second. The delay of nine seconds then keeps the last move from being reached.
    EXPECT_EQ(
        after("Sequence[MoveTo[0.1,1,1],JumpTo[0.1,5,5,9,2],Repeat[JumpBy[0.1,1,0,9,1],3],DelayTime[9],MoveBy[0,9,9]]")
            .getPosition(),
        Vec2(8, 5));
    // ScaleTo sets 2 and 3, and ScaleBy multiplies them by 2. SkewBy on the next line adds
    // instead: (1, 1) and (1, 2) make (2, 3).
    EXPECT_EQ(after("Bezier[Sequence[ScaleTo[0.5,2,3],ScaleBy[0.5,2,2]],0,0,1,1]").getScale(), Vec2(4, 6));
    EXPECT_EQ(after("Spawn[Sequence[SkewTo[0,1,1],SkewBy[1,1,2]],Hide[]]").getSkew(), Vec2(2, 3));
    // From 10 the endless turn adds 20 each half second, so one second gives 10 + 20 + 20 = 50.
    // The tolerance covers the sum of many small steps.
    EXPECT_NEAR(after("Sequence[RotateTo[0,10],RepeatForever[RotateBy[0.5,20]]]").getRotation(), 50, 0.01);
    // The red of 256 wraps to 0 and gains 5; green goes from 10 to 5, and blue stays at 10.
    EXPECT_EQ(after("Sequence[TintTo[0.1,256,10,10],TintBy[0.1,5,-5,0]]").getColor(), (Rgb{5, 5, 10}));
    EXPECT_EQ(after("Sequence[FadeOut[0],@(FadeIn[1]/FadeTo[1,77])]").getOpacity(), 77);
    EXPECT_TRUE(after("Sequence[Hide[],Blink[0.5,3],Show[]]").isVisible());
    EXPECT_EQ(after("Animate[0.5,[folder:things/,indexes:run_.png,3:1]]").getFrame()->rect.origin, Vec2(16, 0));
    // The first number is the length of the whole animation: two frames last 2 seconds together,
    // not 2 seconds each.
    EXPECT_EQ(
        xmlLoader::load_action(std::string("Animate[2,[folder:things/,frames:red.png,run_2.png]]"))->getDuration(), 2);
}

} // namespace
