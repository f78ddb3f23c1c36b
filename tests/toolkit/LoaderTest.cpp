/*
 * Turns small XML layouts into nodes and checks the loader's rules: which value wins between a
 * template and its user, who answers a callback, how paths and macros are resolved, and what
 * happens to broken input. Layouts come inline or from files the tests write, and results are read
 * from the finished tree. Macros and booked providers are shared state that outlasts a single
 * call, so several checks ask what is left of them afterwards.
 */
#include "support/model/ScriptedDraws.h"
#include "support/toolkit/ToolkitTest.h"
#include "toolkit/layout/mlObjectFactory.h"
#include "toolkit/nodes/LayerExt.h"
#include "toolkit/nodes/PlainNodes.h"
#include "toolkit/widgets/Button.h"

namespace {

using namespace engine;
using namespace xmlLoader;
using Loader = support::ToolkitTest;

TEST_F(Loader, ATemplateComesFirstAndAPathReachesIntoIt) {
    folder.write("base.xml", "<n type='nodeext' x='1' y='2' tag='@{mark}'><node type='node' name='part' x='3'/></n>");
    folder.write("middle.xml", "<n template='base.xml' y='5'/>");
    // The chain runs from base.xml through middle.xml to this element, and the nearest value wins:
    // x is 4 from here, y is 5 from middle.xml over the 2 in base.xml. The type is replaced as
    // well.
    Node& root = show(R"(<n template='middle.xml' type='layerext' macroses='mark:9' x='4'>
        <node path='part' y='6'/>
        <children><node type='node' name='added'/><node type='node' name='tool:dev' macroses='mark:0'/></children>
        <children validate=''><node type='node'/></children></n>)");
    EXPECT_TRUE(dynamic_cast<LayerExt*>(&root));
    EXPECT_EQ(root.getPosition(), Vec2(4, 5));
    // The two children are part and added. The tool:dev node and the block with an empty validate
    // are left out.
    EXPECT_EQ(root.getChildren().size(), 2u);
    EXPECT_EQ(find("part").getPosition(), Vec2(3, 6));
    EXPECT_EQ(root.getTag(), 9);
    // The left-out node carried mark:0, so a 9 here shows that its macros were not applied.
    EXPECT_EQ(macros::get("mark"), "9");
    EXPECT_EQ(object_type("middle.xml"), "nodeext");
    // Loaded without the outer element, the same template gives x 1 from base.xml and y 5 from
    // middle.xml.
    EXPECT_EQ(load_node("middle.xml")->getPosition(), Vec2(1, 5));
}

TEST_F(Loader, OnLoadedDoublesWithEveryLevel) {
    struct Counting : NodeExt_ {
        void onLoaded() override {
            NodeExt::onLoaded();
            // The tag serves as a call counter, which is why the layout starts each one at 0.
            setTag(getTag() + 1);
        }
    };
    mlObjectFactory::shared().book<Counting>("counting");
    Node* node = &show("<n type='counting' tag='0'><node type='counting' tag='0'><node type='counting' tag='0'>"
                       "<node type='counting' tag='0'/></node></node></n>");
    // The outermost node is called once, and each node below as often as those above it together:
    // 1, then 1 + 1 = 2, then 1 + 1 + 2 = 4. An onLoaded() override must therefore bear being
    // called repeatedly.
    for (const int calls : {1, 1, 2, 4}) {
        EXPECT_EQ(node->getTag(), calls);
        // The nodes have no name, so an empty one finds the single child.
        node = node->getChildByName("");
    }
}

TEST_F(Loader, TheInnermostProviderAnswersAndAThrowLeavesNoneBooked) {
    struct Controller : NodeExt {
        Callback get_callback_by_description(const std::string& word) override {
            if (word == "throw")
                throw std::runtime_error(word);
            // The word is copied into the callback, because the reference it came by may be gone
            // when the button is pressed.
            return [this, word](RefCounted*) { heard += word; };
        }
        std::string heard;
    } controller;
    const BookedDirectory booked(&controller);
    // The exception leaves while the layer is booked as the innermost provider. The layer must be
    // unbooked on the way out, so that the next request for close reaches the controller again.
    EXPECT_THROW(build("<n type='layerext'><node type='ui_button' callback='throw'/></n>"), std::runtime_error);
    EXPECT_EQ(getParent(), nullptr);
    get_callback_by_description("close")(nullptr);

    show("<n type='layerext'><node type='ui_button' name='a' callback='pushlayer:x'/><node type='ui_button' name='b' "
         "callback='close'/></n>");
    find<::Button>("a").simulateClick();
    find<::Button>("b").simulateClick();
    step();
    // The layer answers close itself and removes itself from the scene; pushlayer:x passes on to
    // the controller. The close heard here is the direct call above.
    EXPECT_EQ(controller.heard, "closepushlayer:x");
    EXPECT_TRUE(scene().getChildren().empty());
}

TEST_F(Loader, MalformedLayoutsAreReportedAndNeverCrash) {
    // Switched on first, as the layouts below are wrong on purpose.
    tolerateMistakes();
    folder.write("cut.xml", "<n type='node'><node");
    // The file includes itself twice, so the loader has to cut the recursion off.
    folder.write("loop.xml", "<n type='node'><node template='loop.xml'/><node template='loop.xml'/></n>");
    for (const std::string content :
         {"<node template='cut.xml'/>", "<node template='loop.xml'/>", "<node type='Sprite'/>", "<node type='action'/>",
          "<node path='.' bogus='1'/>", "<node type='sprite' image='none.png' wrap='yes' size='auto'/>",
          "<node type='ui_button' frame_with_fill='texture:none' callback='nobody'/>",
          "<node type='ui_text' text='no_such_key'/>",
          "<node type='spine' spinePlay='a' spineAtlas='x' spineSkeleton='y' spineFilter=',' spineMixTime='1'/>",
          "<node type='node' action='Repeat[EaseIn[Sequence[Fadeout[1]]]]'/>",
          "<node type='node' action='Animate[1,[indexes:a,9:-2000000000]]'/>",
          "<node type='node' action='@()MoveBy[' shaderprogram='none'/>", "<events><e name='x'><sprite/></e></events>",
          "<propertylinks><l name='p' target='.' property='p'/></propertylinks><node path='.' p='1'/>"}) {
        // Emptied for each layout, so a report from the one before cannot pass for this one.
        mistakes.clear();
        show("<n type='nodeext'>" + content + "</n>");
        step();
        EXPECT_FALSE(mistakes.empty()) << content;
    }
    // Holds when both results are null: the file that breaks off, and the root whose validate says
    // no.
    EXPECT_FALSE(load_node("cut.xml") || build("<n type='node' validate='no'/>"));
}

TEST_F(Loader, LookupGoesByPathTagsOrFirstMatchOfTheRightClass) {
    Node& root = show(
        "<n type='node' name='root'><node type='node' name='a' tag='2'><node type='node' name='ok' tag='5'/></node>"
        "<node type='ui_button' name='ok'/></n>");
    Node* inner = getNodeByTagsPath(&root, {2, 5});
    // The search goes down into a before it looks at the second child, so without a class it finds
    // the deeper node.
    EXPECT_EQ(findNodeWithName(&root, "ok"), inner);
    EXPECT_EQ(getNodeByPath(inner, "/root/./a/ok/"), inner);
    // Two steps up lead from the inner node through a to root, whose own child ok is the button.
    // Naming the class makes the search skip the plain node of the same name.
    EXPECT_EQ(getNodeByPath(inner, "../../ok"), findNodeWithName<::Button>(&root, "ok"));
    // An empty step in the middle of a path finds nothing, while a slash at the end, as above,
    // does no harm.
    EXPECT_EQ(getNodeByPath(&root, "a//ok"), nullptr);
}

TEST_F(Loader, MacrosNestAndHostileOnesEnd) {
    // Fixes the random draw at 7, so randint(1,6) gives 2, as 1 plus the remainder of 7 by 6.
    const support::ScriptedDraws draws{7};
    macros::set({"x", "@{y}"});
    macros::set("y", "5");
    // Inner macros are resolved first, so @{a@{y}} becomes @{a5}, and an unknown name stands for
    // itself. An unclosed macro stays as written, and a range that runs backwards gives its first
    // number.
    const std::pair<const char*, const char*> cases[] = {
        {"a/@{x}/b", "a/5/b"},    {"@{unset}@{}", "unset"}, {"}@{y}@{y", "}5@{y"},           {"@{a@{y}}", "a5"},
        {"@{randint(1,6)}", "2"}, {"@{randint(1,0)}", "1"}, {"@{randint(1)}", "randint(1)"},
    };
    for (const auto& [text, expanded] : cases)
        EXPECT_EQ(macros::parse(text), expanded);
    // Each expansion would bring four more, without end. The parser has to give up while the text
    // is still of bounded size.
    macros::set("message", "@{message}@{message}@{message}@{message}");
    EXPECT_LT(macros::parse("@{message}").size(), 200'000u);
}

} // namespace
