/*
 * Builds every outermost layout that ships with the game, in each language, and runs all its
 * events, so that a wrong name, type or resource fails here. For each path the sample macros are
 * set, the tree is built the way the game would build it, its texts are measured, and its events
 * are run last. A separate pass over the raw attributes checks that each macro in use is set
 * somewhere. The last test feeds in a layout full of mistakes, to prove that the checks would
 * notice them.
 */
#include "app/launch/Registration.h"
#include "app/launch/search/SearchOpponentScene.h"
#include "content/LayoutFiles.h"
#include "core/runtime/Split.h"
#include "scenes/battle/developer/EditorScene.h"
#include "scenes/battle/ui/MenuUnit.h"
#include "scenes/title/TitleScene.h"
#include "scenes/title/chests/DialogRunOpenChest.h"
#include "support/battle/BattleSceneTest.h"
#include "support/engine/Fitting.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/layout/mlObjectFactory.h"
#include "toolkit/resources/Localization.h"
#include "tutorial/developer/MatchmakingMonitor.h"

#include <filesystem>

namespace {

using engine::Node;
using testing::HasSubstr;

/// Values for the macros that code sets before it loads a layout.
const std::map<std::string, std::string> kSampleMacros = {
    {"ability", "ability_mine"},
    {"action", "build"},
    {"amount", "5"},
    {"app_version", "1.0"},
    {"button_text", "button_ok"},
    {"callback", "open_shop:offer_starter_kit"},
    {"change_name_cost", "50"},
    {"chest_icon", "chests/wooden_closed.png"},
    {"chest_name", "Chest"},
    {"color_major", "ffffff"},
    {"count", "3"},
    {"duration", "2"},
    {"hero_name", "hero_commander"},
    {"icon", "shop/gold_small.png"},
    {"icon_chest", "chests/wooden_closed.png"},
    {"index", "1"},
    {"item_name", "hollow_points"},
    {"message", "Message"},
    {"name", "button_0"},
    {"offer_text", "Text"},
    {"offer_title", "Title"},
    {"price", "50"},
    {"reset_cost", "50"},
    {"reward_video_amount", "5"},
    {"side_color", "blue"},
    {"title", "Title"},
    {"tutorial_skip_visible", "yes"},
    {"unit", "soldier_gunner"},
    {"unlock_cost", "50"},
    {"user_id", "7"},
};

/// Layouts that code loads on behalf of another node, with the type of that node: it answers their callback words.
const std::map<std::string, std::string> kOwners = {
    {xml::scenesBattleUiMenuUnit::BUTTON, "menu_unit"},
    {xml::scenesBattleWindows::SETTINGS, "battle_interface"},
    {xml::windowsHeroroom::HERO_ICON, "heroroom_layer"},
};

/// Loads the shipped layouts with the game's own loader and types. Each mistake that it notices fails the test.
class LayoutContentTest : public support::BattleSceneTest {
protected:
    // The types must be registered before the battle starts and before any layout is loaded, since
    // layouts refer to them by name.
    LayoutContentTest() {
        registration();
        start();
    }

    void check(const std::string& path) const {
        SCOPED_TRACE(path);
        // Macros are global and outlive a layout, so the samples are set again each time to
        // replace values that the previous layout left behind.
        for (const auto& [name, value] : kSampleMacros)
            xmlLoader::macros::set(name, value);
        try {
            const IntrusivePtr<Node> root = load(path);
            ASSERT_TRUE(root);
            EXPECT_THAT(support::textsShrunkBelow(*root), testing::IsEmpty()) << "too long for their places";
            // Comes after the measuring, because events can change the tree.
            runEveryEvent(*root);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }

private:
    // Picks the way to build a layout. Scenes and dialogs with a class of their own are created
    // through it, units through the battle, and everything else by the general loader, so the
    // special paths have to be compared first.
    IntrusivePtr<Node> load(const std::string& path) const {
        // These files are read by a class that no type name stands for.
        if (path == xml::scenesBattle::SCENE)
            return &screen();
        // The classes below are given no path here; each loads its own layout when created.
        if (path == xml::scenesTitle::SCENE)
            return TitleScene::create();
        if (path == xml::coreDevEditor::SCENE)
            return engine::make<EditorScene>();
        if (path == xml::scenesTitle::MATCHMAKING_MONITOR)
            return MatchmakingMonitor::create();
        // Any chest will do to fill the dialog, so the first in the data is used.
        if (path == xml::scenesTitleChestsSlots::DIALOG_OPEN)
            return DialogRunOpenChest::create(0, &zr::DataStorage::shared().chests.begin()->second);
        // Creating this scene does not load its layout, so that is done by hand.
        if (path == xml::scenesSearchOpponent::SCENE) {
            const auto search = make_intrusive<SearchOpponentScene>();
            search->load(path);
            return search;
        }
        // A unit is named after its file without folder and extension: a path ending in
        // soldier_gunner.xml creates "soldier_gunner".
        if (xmlLoader::object_type(path) == "unit")
            return battle().createUnit(std::filesystem::path(path).stem(), kFreeSlot, Side::player);

        const auto ownerType = kOwners.find(path);
        // Stays null for a layout that is not listed. The owner is held in a variable of its own
        // because the booking below gets only a raw pointer to it, and being declared later the
        // booking ends first.
        const auto owner = ownerType != kOwners.end() ? mlObjectFactory::shared().build(ownerType->second) : nullptr;
        const xmlLoader::BookedDirectory booked(dynamic_cast<NodeExt*>(owner.get()));
        auto root = xmlLoader::load_node(path);
        if (dynamic_cast<MenuUnit*>(root.get()))
            addButtons(*root);
        return root;
    }

    /// A unit menu's events place the buttons that its code adds.
    static void addButtons(Node& menu) {
        // Adds button_0 to button_7, so that events aimed at any of these names find a target.
        constexpr int kMostButtons = 8;
        for (int index = 0; index < kMostButtons; ++index)
            menu.addChild(build("<node type='node' name='button_" + toStr(index) + "'/>"));
    }

    /// An event's target, action, sound and clip are looked for only when it runs.
    static void runEveryEvent(Node& node) {
        // Walks a copy of the list, since an event may add or remove children while the loop is
        // running. Children run their events before their parent.
        for (const auto& child : Node::Children(node.getChildren()))
            runEveryEvent(*child);
        if (auto* extension = dynamic_cast<NodeExt*>(&node)) {
            for (const std::string& list : extension->getEventNames())
                extension->runEvent(list);
        }
    }
};

class LayoutsInLanguage : public LayoutContentTest, public testing::WithParamInterface<const char*> {};

TEST_P(LayoutsInLanguage, BuildAndRunTheirEventsWithoutAMistake) {
    // Texts differ in length between languages, so each language needs its own check that they
    // fit.
    Localization::shared().set(GetParam());
    const auto layouts = content::outermostLayouts();
    // An empty list would let the loop below pass without checking anything; a layout known to
    // exist guards against that.
    ASSERT_THAT(layouts, testing::Contains(xml::scenesTitle::SCENE));
    for (const std::string& path : layouts)
        check(path);
}

INSTANTIATE_TEST_SUITE_P(Shipped, LayoutsInLanguage, testing::Values("en", "ru"),
                         [](const auto& info) { return info.param; });

// A macro that nobody sets stands for its own name, which a number or a flag takes without complaint.
TEST_F(LayoutContentTest, EveryMacroIsSetByALayoutOrHasASample) {
    std::map<std::string, std::string> known = kSampleMacros;
    // The names are gathered from all files before any use is checked, because a macro may be used
    // in a file that is visited before the one that sets it.
    content::forEachAttribute([&](const std::string&, pugi::xml_attribute attribute) {
        if (attribute.name() == std::string_view("macroses"))
            std::ranges::copy(ParamCollection(attribute.value()), std::inserter(known, known.end()));
    });
    content::forEachAttribute([&](const std::string& file, pugi::xml_attribute attribute) {
        if (!file.starts_with("core/") || file.starts_with("core/ini/areas/"))
            return;
        // Goes through every use in one value: "a@{count}b@{icon}" gives "count" and then "icon".
        // Each round continues with the text after the last "@{", and the loop ends when none is
        // left.
        for (auto use = splitAtFirst(attribute.value(), "@{"); use; use = splitAtFirst(use->second, "@{")) {
            const std::string name(use->second.substr(0, use->second.find('}')));
            // A name that starts with "randint(" is a call and not a macro, so no layout has to
            // set it.
            EXPECT_TRUE(known.contains(name) || name.starts_with("randint(")) << file << ": " << name;
        }
    });
}

TEST_F(LayoutContentTest, NamesEachKindOfMistake) {
    // Each line holds a different mistake. Those inside the event come to light only because the
    // check also runs the events.
    folder.write("faulty.xml", R"xml(
        <node type="nodeext" colour="ff0000" action="Wobble[1]">
          <node type="spirte"/>
          <node type="sprite" image="kit/nothing.png"/>
          <node type="ui_text" text="no_such_key"/>
          <node type="ui_button" callback="no_such_word"/>
          <node type="spine" name="chest" spineAtlas="animations/chests.atlas"
                spineSkeleton="animations/chests/wooden.json"/>
          <events>
            <event name="later">
              <explode/>
              <playsound sound="audio/sound/silence.mp3"/>
              <spineanimate target="chest" play="dance"/>
              <runaction action="unnamed"/>
              <stopallactions target="nobody"/>
            </event>
          </events>
        </node>)xml");
    // The mistakes are meant to happen here, so they are collected for the comparison below and do
    // not fail the test.
    tolerateMistakes();
    check("faulty.xml");
    for (const char* culprit : {"colour", "Wobble", "spirte", "nothing.png", "no_such_key", "no_such_word", "explode",
                                "silence.mp3", "dance", "unnamed", "nobody"})
        EXPECT_THAT(mistakes, testing::Contains(HasSubstr(culprit)));
}

} // namespace
