/*
 * Renders small scenes with a real GLES context and compares pixels of the screenshot with
 * expected colors. The fixture sets the drawing size and writes the sample files first, since the
 * sprites are made from them. Most scenes use one test image whose quarters differ in color, so a
 * single pixel tells which part of it landed where. Coordinates in the tests are design points
 * with y upwards; at() turns them into pixels. The last scene gathers many kinds of nodes and only
 * asks that each draws something.
 */
#include "engine/render/DrawNode.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "support/engine/EngineTest.h"
#include "support/engine/SampleFiles.h"

namespace {

using namespace engine;

constexpr Rgb kBlue{0, 0, 255};

/// Real GLES at half the design size, so that points and pixels differ.
class Drawing : public support::EngineTest {
protected:
    Drawing() {
        useRealDrawing({960, 540});
        support::writeSampleFiles(*this);
    }

    // Takes a new screenshot at each call. Rows count from the top, so the point (100, 300) is the
    // pixel (50, 390). A y of 0 would give row 540, one past the last; y has to be above 0.
    static Rgba at(float x, float y) {
        return screenshot().at(static_cast<int>(x / 2), static_cast<int>((1080 - y) / 2));
    }

    // The zero anchor makes the position the lower left corner, so the node covers exactly the
    // given area.
    template <class T>
    static T& place(T& node, const Rect& area) {
        node.setAnchor({});
        node.setPosition(area.origin);
        node.setContentSize(area.size);
        return node;
    }

    // The upper left quarter of the image is red, the upper right green and the lower left blue.
    static Sprite& quarters(const Rect& area) {
        auto& sprite = add<Sprite>();
        sprite.setImage("quarters.png", ImageSource::File);
        return place(sprite, area);
    }
};

TEST_F(Drawing, ASpriteIsUprightAndItsNineSlicesKeepTheirBorders) {
    Sprite& sprite = quarters({0, 0, 400, 400});
    EXPECT_EQ(at(100, 300), kRed);
    EXPECT_EQ(at(300, 300), kGreen);
    EXPECT_EQ(at(100, 100), kBlue);
    // Only the 4 by 4 middle of the image is stretched now. The point (100, 300), red before,
    // falls into it and shows white, while (10, 390) is still in the red corner.
    sprite.setCapInsets({24, 24, 4, 4});
    EXPECT_EQ(at(10, 390), kRed);
    EXPECT_EQ(at(100, 300), kWhite);
}

TEST_F(Drawing, OpacityBlendsGlowsAddAndOneTextureIsOneDrawCall) {
    quarters({0, 0, 400, 400});
    quarters({200, 0, 400, 400}).setBlendFunc(kBlendAdditive);
    quarters({0, -200, 400, 400}).setOpacity(128);
    // The first sprite's green and the second's red add up to yellow. At (100, 100) the third
    // sprite's red covers blue with an opacity of 128 of 255, which leaves 128 red and 127 blue.
    EXPECT_EQ(at(300, 300), (Rgb{255, 255, 0}));
    EXPECT_EQ(at(100, 100), (Rgb{128, 0, 127}));
    EXPECT_EQ(director().renderer().getDrawCalls(), 1);
}

TEST_F(Drawing, GlobalZOverridesTheTreeAndClipsNest) {
    quarters({0, 0, 400, 400}).setGlobalZOrder(1);
    // The two clips overlap in 600 by 600 points. Each of the black points checked below lies
    // inside one layout and outside the other, so both clips must be in force.
    Layout& outer = place(add<Layout>(), {0, 0, 600, 1000});
    Layout& inner = place(add<Layout>(), {0, 0, 1000, 600});
    outer.setClipping(true);
    inner.setClipping(true);
    outer.addChild(&inner);
    // Reaches from -1000 to 3000, so its blue quarter fills the clipped area. Red at (100, 300)
    // proves that the small sprite, added earlier, is drawn above it.
    inner.addChild(&quarters({-1000, -1000, 4000, 4000}));
    EXPECT_EQ(at(100, 300), kRed);
    EXPECT_EQ(at(590, 590), kBlue);
    EXPECT_EQ(at(610, 590), kBlack);
    EXPECT_EQ(at(590, 610), kBlack);
}

TEST_F(Drawing, ProgressSweepsClockwiseOrGrowsFromItsMidpoint) {
    auto& timer = place(add<ProgressTimer>(Sprite::fromFile("quarters.png")), {0, 0, 400, 400});
    // 62.5 percent is 225 degrees clockwise from the top. Seen from the center, (150, 50) lies at
    // about 198 degrees and is drawn; (50, 150) lies at about 252 and isn't.
    timer.setPercentage(62.5f);
    EXPECT_EQ(at(150, 50), kBlue);
    EXPECT_EQ(at(50, 150), kBlack);
    timer.setType(ProgressTimer::Type::Bar);
    // With its midpoint on the left edge the bar grows rightwards, to 62.5 percent of 400, or 250:
    // 240 is covered and 260 is not.
    timer.setMidpoint({0, 0.5f});
    timer.setBarChangeRate({1, 0});
    EXPECT_EQ(at(240, 300), kGreen);
    EXPECT_EQ(at(260, 300), kBlack);
}

TEST_F(Drawing, ARenderTextureLinesUpAsAMaskAndCanBeDrawnIntoItself) {
    const auto mask = make<RenderTexture>(100, 100);
    mask->beginWithClear({0, 0, 0, 1});
    // Fills the upper left quarter of the mask, over an opaque black ground.
    director().renderer().add({}, {}, Rect(0, 50, 50, 50), {});
    mask->end();
    mask->setPosition({100, 50});
    // begin() keeps what was drawn. The mask, centered at (100, 50), is drawn into itself 50 to
    // the right, so the filled quarter is copied to the upper right. That is why both red and
    // green pass the mask, and blue doesn't.
    mask->begin();
    mask->visit(director().renderer(), {});
    mask->end();

    folder.write("masked.fsh",
                 "precision highp float; uniform sampler2D u_texture, u_mask; varying vec2 v_texCoord;"
                 "void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * texture2D(u_mask, v_texCoord); }");
    Sprite& sprite = quarters({0, 0, 400, 400});
    sprite.setProgram(Program::fromFiles("core/shaders/bloor.vsh", "masked.fsh").get());
    sprite.getProgramState()->setUniformTexture("u_mask", mask->getTexture());
    EXPECT_EQ(at(100, 300), kRed);
    EXPECT_EQ(at(300, 300), kGreen);
    EXPECT_EQ(at(100, 100), kBlack);
}

TEST_F(Drawing, ATextStaysInsideItsAreaHoweverLongItIs) {
    auto& label = add<Label>();
    label.setFontSize(90);
    label.setString("Очень длинное название достижения");
    label.setDimensions({400, 100});
    label.setPosition({500, 500});
    const Image picture = screenshot();
    int inside = 0, outside = 0;
    for (int y = 0; y < picture.height; ++y) {
        // A pixel covers two points, so its center is at 2x + 1 and, from below, 1080 - (2y + 1) =
        // 1079 - 2y.
        for (int x = 0; x < picture.width; ++x)
            (label.containsWorldPoint(Vec2(2 * x + 1, 1079 - 2 * y)) ? inside : outside) += picture.at(x, y).r > 64;
    }
    // Without a minimum inside, a label that drew nothing would pass.
    EXPECT_GT(inside, 500);
    EXPECT_EQ(outside, 0);
}

/// Saves screenshots/engine.png.
TEST_F(Drawing, EveryDrawableAndWidgetLeavesItsMark) {
    // At full size a pixel is a point, so the cells can index the picture directly.
    useRealDrawing({1920, 1080});
    std::vector<Rect> cells;
    // Places a node in the next free cell, five to a row, and remembers the cell. The eighth, with
    // index 7, goes to column 2 of row 1, at (790, 420). The numbers are computed before the cell
    // is added.
    const auto next = [&]<class T>(T& node, Size size) -> T& {
        cells.emplace_back(40 + cells.size() % 5 * 375, 760 - cells.size() / 5 * 340, 340, 300);
        return place(node, {cells.back().origin, size});
    };
    const auto file = ImageSource::File;
    next(quarters({}), {300, 200}).setCapInsets({12, 12, 8, 8});
    next(quarters({}), {200, 200}).setProgram(director().renderer().builtInProgram("grayscale"));
    next(add<ProgressTimer>(Sprite::fromFile("quarters.png")), {200, 200}).setPercentage(70);
    next(add<ParticleSystem>(), {}).initWithFile("sparks.xml");
    next(add<DrawNode>(), {}).drawCircle({150, 100}, 100, 32, {1.5f, 1}, RgbaF(kGreen));

    auto& arm = next(add<SkeletonNode>(), {});
    arm.setSkeletonData(SkeletonData::load("arm.json", *SkeletonAtlas::load("arm.atlas")));
    arm.setAnimation(0, "swing", false);
    arm.setDebugBones(true);
    arm.setDebugSlots(true);
    Label& text = next(add<Text>(), {340, 0}).label();
    text.setFontSize(44);
    text.setString("Wavy Ёжик quips 語 in a column");
    text.setHorizontalAlignment(HAlign::Center);
    text.setOutline({{kBlue, 3}});
    text.setShadow({{kRed, {4, -4}, 3}});
    Label& digits = next(add<Label>(), {});
    digits.setBitmapFont("digits.fnt");
    digits.setString("0110");
    Button& button = next(add<Button>("quarters.png"), {300, 120});
    button.title().setFontSize(50);
    button.title().setString("Button");
    button.title().setGlow(kBlack);
    next(add<ImageView>(), {100, 200}).loadImage("quarters.png", file);

    Slider& slider = next(add<Slider>(), {300, 20});
    slider.loadProgressBarImage("quarters.png", file);
    slider.ball().loadNormalImage("quarters.png", file);
    slider.setPercent(60);
    ScrollView& list = next(add<ScrollView>(), {300, 200});
    list.setInnerSize({300, 600});
    list.addChild(&quarters({0, 0, 280, 600}));
    list.scrollBar().setAutoHide(false);
    PageView& pages = next(add<PageView>(), {300, 200});
    pages.addPage(make<Layout>());
    pages.addPage(make<Layout>());
    pages.indicator().setVisible(true);
    TextField& field = next(add<TextField>(), {300, 60});
    field.setCursorEnabled(true);
    field.setFontSize(40);
    EditBox& box = next(add<EditBox>(), {});
    box.initWithSizeAndBackground({300, 80}, "quarters.png");
    box.field().setPlaceholder("Placeholder");
    // Gives the particles and the swing time to get going before the picture is taken.
    pass(0.5f);
    // The field must have the keyboard before anything is typed, or the text would not reach it.
    field.attachKeyboard();
    type("Typed");

    saveScreenshot("engine");
    const Image picture = screenshot();
    for (const Rect& cell : cells) {
        int lit = 0;
        // Picture rows run downwards: a cell from y = 760 to 1060 takes rows 20 to 319.
        for (int y = 1080 - cell.maxY(); y < 1080 - cell.minY(); ++y)
            lit += std::count_if(&picture.pixels[y * 1920 + cell.minX()], &picture.pixels[y * 1920 + cell.maxX()],
                                 [](Rgba pixel) { return pixel != kBlack; });
        // The pointer difference is the cell's index, which tells the node that failed.
        EXPECT_GT(lit, 100) << &cell - cells.data();
    }
}

} // namespace
