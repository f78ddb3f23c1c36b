/*
 * Checks widgets by sending them taps, drags, wheel turns and typed text, then reading clicks,
 * positions and strings. The buttons share one counter, so a test learns whether something was
 * clicked but not which button it was. Lists and pages are moved by drags, and pass() gives them
 * the time to glide, bounce or snap before their place is read.
 */
#include "engine/input/EventDispatcher.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
#include "support/engine/EngineTest.h"

namespace {

using namespace engine;

class Widgets : public support::EngineTest {
protected:
    Button& button(Node& parent, Size size) {
        auto* made = create<Button>();
        made->setContentSize(size);
        made->setClickCallback([this](RefCounted*) { ++clicks; });
        parent.addChild(made);
        return *made;
    }

    /// Ten buttons of 100 in a view of 300.
    ScrollView& list() {
        // The inner part is 700 taller than the view, so its y runs from -700, with the first
        // button on top, to 0 at the end of the list. The view covers 500 to 800 in the scene.
        auto& view = add<ScrollView>();
        view.setContentSize({200, 300});
        view.setInnerSize({200, 1000});
        view.setLayoutType(Layout::Type::Vertical);
        view.setPosition({0, 500});
        for (int i = 0; i < 10; ++i)
            button(view, {200, 100});
        step();
        return view;
    }

    int clicks = 0;
};

TEST_F(Widgets, AClickNeedsAShownEnabledButtonAndAReleaseInsideIt) {
    Node& parent = add<Node>();
    Button& ok = button(parent, {100, 100});
    // Opacity does not count as hiding: this tap is the one click expected below. The release
    // outside, the disabled button and the hidden parent add none.
    ok.setOpacity(0);
    tap(ok);
    drag({}, {200, 0});
    ok.setEnabled(false);
    tap(ok);
    ok.setEnabled(true);
    parent.setVisible(false);
    tap(ok);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ADragFromAButtonScrollsItsListAndClicksNothing) {
    ScrollView& view = list();
    EXPECT_EQ(centerOf(*view.getChildren()[0]), Vec2(100, 750));
    // The fifth button has its center at 750 - 4 * 100 = 350, below the view's edge at 500, so a
    // tap there must not reach it.
    tap(*view.getChildren()[4]);
    drag({100, 510}, {100, 590});
    EXPECT_EQ(clicks, 0);
    const float atRelease = view.getInnerPosition().y;
    EXPECT_GT(atRelease, -700);
    // The list keeps gliding after the release, by more than 50 beyond where the finger left it.
    pass(3);
    EXPECT_GT(view.getInnerPosition().y, atRelease + 50);
    tap(Vec2(100, 600));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AListStaysWithinItsEndsByBounceWheelAndPercent) {
    ScrollView& view = list();
    view.setBounce(true);
    // The list already shows its start, so this pull takes it beyond -700, and the bounce has to
    // bring it back exactly.
    drag({100, 790}, {100, 510});
    EXPECT_LT(view.getInnerPosition().y, -700);
    pass(2);
    EXPECT_EQ(view.getInnerPosition().y, -700);
    director().events().dispatchScroll(-1, {100, 400});
    pass(1);
    EXPECT_GT(view.getInnerPosition().y, -700);
    // 250 percent is held to the end of the list, where the inner position is zero.
    view.scrollToPercent({0, 250}, 0.5f);
    pass(1);
    EXPECT_EQ(view.getInnerPosition(), Vec2());
}

TEST_F(Widgets, PagesSnap) {
    auto& view = add<PageView>();
    view.setContentSize({500, 300});
    for (int i = 0; i < 3; ++i)
        view.addPage(make<Layout>());
    EXPECT_EQ(view.getCurrentPageIndex(), 0);
    // A pull of 30 on a page of 500 falls back to the same page, while the pull of 200 below turns
    // to the next.
    drag({400, 100}, {370, 100}, 60);
    EXPECT_EQ(view.getCurrentPageIndex(), 0);
    drag({400, 100}, {200, 100});
    pass(1);
    EXPECT_EQ(view.getCurrentPageIndex(), 1);
    EXPECT_EQ(centerOf(*view.getPage(1)), Vec2(250, 150));
    view.removeAllPages();
    EXPECT_EQ(view.getCurrentPageIndex(), -1);
}

TEST_F(Widgets, ARowPlacesHiddenWidgetsTooButNoPlainNodes) {
    auto& row = add<Layout>();
    row.setLayoutType(Layout::Type::Horizontal);
    button(row, {30, 10}).setVisible(false);
    row.addChild(make<Node>());
    Button& last = button(row, {50, 10});
    button(row, {20, 10}).setLocalZOrder(-1);
    row.doLayout();
    // The widgets are placed by z and then by arrival: 20 for the one at -1, 30 for the hidden
    // one, and 50 for this one make 100. The plain node takes no room.
    EXPECT_EQ(last.getRightBoundary(), 100);
}

TEST_F(Widgets, ATextFieldCountsCharactersAndDetachesOnce) {
    auto& field = add<TextField>();
    field.setContentSize({300, 50});
    field.setMaxLength(3);
    int detachments = 0;
    field.setChangeCallback([&](TextField::Change change) {
        detachments += change == TextField::Change::Detached;
        // Detaching again from within the callback must not lead to a second Detached, nor may the
        // later tap outside the field.
        if (change == TextField::Change::KeyboardWillHide)
            field.detachKeyboard();
    });
    tap(field);
    // The limit and the deletion go by characters, not bytes; each of these letters takes two
    // bytes in UTF-8. The fourth is refused, the third is deleted and typed again, and the line
    // break does not enter the string.
    type("Жуки");
    director().events().getFocus()->deleteBackward();
    type("к\n");
    tap(Vec2(900, 900));
    EXPECT_EQ(field.getString(), "Жук");
    EXPECT_EQ(detachments, 1);
}

TEST_F(Widgets, ATextsSizeFollowsItsStringAndASliderItsFinger) {
    auto& text = add<Text>();
    text.setString("one two");
    const Size line = text.getContentSize();
    // One unit less than the whole line needs forces a wrap, which doubles the height.
    text.label().setWidth(line.width - 1);
    EXPECT_EQ(text.getContentSize(), Size(line.width - 1, 2 * line.height));

    auto& slider = add<Slider>();
    slider.setContentSize({200, 20});
    drag({}, {50, 300});
    // The slider is centered on the origin and spans -100 to 100, so x = 50 is 150 / 200. The
    // finger may stray far above it and still move it.
    EXPECT_EQ(slider.getPercent(), 75);
}

} // namespace
