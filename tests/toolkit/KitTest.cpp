/*
 * Opens the shared kit templates and tries them as a player would: windows must hold back taps and
 * close by their buttons, spinners must ignore the Back key, and a long title must stay inside its
 * button. The last test draws the templates together on one screen and saves the picture. Nodes
 * are loaded from their XML files, so a change to a template shows up here.
 */
#include "engine/widgets/Button.h"
#include "support/toolkit/ToolkitTest.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/layout/Macros.h"
#include "toolkit/resources/Localization.h"

namespace {

using namespace engine;

class Kit : public support::ToolkitTest {
protected:
    // The language is set before a layout is loaded, so texts do not depend on what was chosen
    // earlier.
    Kit() { Localization::shared().set("en"); }

    // Loads a layout, adds it to the running scene and gives it a second to finish appearing. The
    // returned pointer holds a reference of its own, so a window that has closed itself can still
    // be asked for its parent.
    static IntrusivePtr<Node> open(const std::string& path) {
        auto node = xmlLoader::load_node(path);
        scene().addChild(node);
        pass(1);
        return node;
    }
};

TEST_F(Kit, AWindowGuardsWhatIsBehindItAndLeavesByItsButtons) {
    // Set before the dialog is loaded, because its template takes the text from this macro.
    xmlLoader::macros::set("message", "Sure?");
    int clicks = 0;
    auto& behind = show<Button>(R"(<node template="core/ini/kit/button.xml" pos="200x100"/>)");
    behind.setClickCallback([&](RefCounted*) { ++clicks; });

    for (const char* button : {"button_close", "button_yes", "button_no"}) {
        const auto dialog = open(xml::std::DIALOG);
        // This tap must stop at the dialog. It is judged after the loop, where clicks has to be 0
        // for the three windows together.
        tap(behind);
        tap(find(button));
        // Closing takes time, so the parent is checked a second later.
        pass(1);
        EXPECT_EQ(dialog->getParent(), nullptr) << button;
    }
    EXPECT_EQ(clicks, 0);
    // The same tap now counts. Without this step the zero above could also mean that the tap had
    // missed the button.
    tap(behind);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Kit, TheBackKeyDoesNotDismissASpinner) {
    for (const std::string path : {xml::std::SPINNER_BIG, xml::std::SPINNER_REQUEST}) {
        const auto spinner = open(path);
        pressKey(KeyCode::Back);
        pass(1);
        EXPECT_NE(spinner->getParent(), nullptr) << path;
        // Back left the spinner up, so the test takes it away itself before the next one is
        // opened.
        spinner->removeFromParent();
    }
}

TEST_F(Kit, ALongTitleStaysOnItsButton) {
    auto& button = show<Button>(R"(<node template="core/ini/kit/button.xml" text="Усовершенствовать снаряжение"/>)");
    // The title is a child of the button, so its box is in the button's coordinates and can be
    // held against the content size directly. The text is long and Cyrillic, to press against the
    // width.
    const Rect title = button.getTitleLabel()->getBoundingBox();
    EXPECT_GT(title.minX(), 0);
    EXPECT_LT(title.maxX(), button.getContentSize().width);
    EXPECT_LT(title.maxY(), button.getContentSize().height);
}

/// Its screenshot is docs/kit.png.
TEST_F(Kit, TheTemplatesDrawWithoutAMistake) {
    // Must come before the layout is shown, since the result of this test is a picture.
    useRealDrawing();
    // The header and content entries reach into nodes that screen.xml already has and add children
    // there. Siblings are drawn in the order written, so a node listed later covers an earlier one
    // at the same place: the brass ring at 1150x132 lies over the toxin icon. Keep that order when
    // adding a piece. The dialog comes last and lies on top.
    show(R"(
<node template="core/ini/kit/screen.xml" macroses="window_title:Quartermaster">
  <node path="header">
    <node template="core/ini/kit/counter.xml" pos="right:-480x64" amount="12 500"/>
    <node template="core/ini/kit/counter.xml" pos="right:-170x64" amount="50" icon="icons/resources/gems.png"/>
  </node>
  <node path="content">
    <node template="core/ini/kit/button_brass.xml" pos="210x860" text="BATTLE"/>
    <node template="core/ini/kit/button_red.xml" pos="210x740" text="Сбросить навыки героя"/>
    <node template="core/ini/kit/button_blue.xml" pos="210x620" text="Locked" enabled="no"/>
    <node template="core/ini/kit/button_price.xml" pos="210x500" amount="1 200"/>
    <node template="core/ini/kit/button_icon.xml" pos="96x380" icon="icons/settings.png"/>
    <node template="core/ini/kit/button_round.xml" pos="210x380" icon="icons/plus.png"/>
    <node template="core/ini/kit/button_icon.xml" pos="324x380" icon="icons/shop.png"/>
    <node template="core/ini/kit/badge.xml" pos="370x426"/>
    <node template="core/ini/kit/progress.xml" pos="230x270" percent="65" text="13 / 20"/>
    <node template="core/ini/kit/spinner.xml" pos="140x130"/>
    <node type="sprite" image="kit/hand.png" pos="350x130"/>
    <node type="sprite" image="kit/card_purple.png" size="340x420" pos="1700x700"/>
    <node type="sprite" image="shop/gems_large.png" pos="1700x730"/>
    <node template="core/ini/kit/text_large.xml" text="Crate of gems" pos="1700x860"/>
    <node template="core/ini/kit/price.xml" amount="990" pos="1700x560"/>
    <node type="sprite" image="kit/bubble.png" size="360x120" pos="1700x400"/>
    <node type="sprite" image="kit/bubble_tail.png" center="0.5x1" pos="1700x356"/>
    <node template="core/ini/kit/text_dark.xml" text="Tap to open!" pos="1700x406"/>
    <node type="sprite" image="chests/golden_closed.png" pos="1700x190"/>
    <node type="sprite" image="kit/panel.png" size="1000x200" pos="980x130"/>
    <node type="sprite" image="icons/abilities/ability_helicopter.png" pos="590x132"/>
    <node type="sprite" image="icons/technologies/cryo_rounds.png" pos="770x132"/>
    <node type="sprite" image="icons/achievements/unbeaten.png" pos="960x132"/>
    <node type="sprite" image="icons/skills/gregory_toxin.png" pos="1150x132"/>
    <node type="sprite" image="hud/ring_brass.png" pos="1150x132"/>
    <node type="sprite" image="kit/switch_on.png" pos="1350x132"/>
  </node>
  <node template="core/ini/std/dialog.xml" pos="20x50" macroses="message:dialog_connection_broken"/>
</node>)");
    // Lets opening movements run for a moment before the picture is taken.
    pass(0.3f);
    saveScreenshot("kit");
}

} // namespace
