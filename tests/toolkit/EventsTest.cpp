/*
 * Tests the named event lists that a layout carries in its events element. Each test builds a node
 * from inline XML, starts lists with runEvent() or a property, lets time pass, and looks at what
 * the commands did to nodes, sounds, scenes or a skeleton. Lists work by name, and runEvent()
 * answers false for a name the node does not have.
 */
#include "engine/audio/Audio.h"
#include "support/engine/SampleFiles.h"
#include "support/toolkit/ToolkitTest.h"
#include "toolkit/events/EventScene.h"
#include "toolkit/nodes/PlainNodes.h"
#include "toolkit/widgets/SpineNode.h"

namespace {

using namespace engine;

class Events : public support::ToolkitTest {
protected:
    Events() { support::writeSampleFiles(*this); }

    // Puts the owner at 100x100 rather than at zero, so a test can tell whether a result counts
    // from the owner's position.
    static NodeExt_& owner(const std::string& content, const std::string& events) {
        return show<NodeExt_>("<n type='nodeext' pos='100x100'>" + content + "<events>" + events + "</events></n>");
    }

    // Asks after ids 0 to 999 one by one and adds 1 for each that is playing. A sound with a
    // higher id would not be counted.
    static int soundsPlaying() {
        int playing = 0;
        for (int id = 0; id < 1000; ++id)
            playing += director().audio().getState(id) == Audio::State::Playing;
        return playing;
    }
};

TEST_F(Events, RunAndStopCopiesOfNamedActionsOnTheirTarget) {
    auto& node = owner("<node type='node' name='a' tag='2'/><actions><a name='go' value='MoveBy[1,60,0]'/></actions>",
                       "<e name='run'><runaction action='go' target='nowhere' targettags='2'/><action action='go'/></e>"
                       "<e name='stop'><stopaction action='go' target='a'/></e>"
                       "<e name='halt'><stopallactions target='a'/><setproperty target='a' y='7'/></e>"
                       "<e name='halt'><setproperty property='tag' value='3'/></e>");
    // Three runs start three copies of the move and stop ends one. The two left each cover 30 of
    // their 60 in half a second, which gives the 60 checked below.
    for (const char* list : {"run", "run", "run", "stop"})
        EXPECT_TRUE(node.runEvent(list));
    pass(0.5f);
    // Both lists named halt must run: one stops the moves and sets y to 7, the other sets the
    // owner's tag to 3. The second half second shows that nothing moves any more.
    node.runEvent("halt");
    pass(0.5f);
    EXPECT_THAT(find("a").getPosition(), support::IsNear(Vec2(60, 7), 0.01f));
    EXPECT_TRUE(node.getPosition() == Vec2(100, 100) && node.getTag() == 3 && !node.runEvent("other"));
}

TEST_F(Events, APreparedNodeIsAddedOnceAndAFileEveryTime) {
    folder.write("spark.xml", "<n type='node' name='spark' pos='1x1'/>");
    auto& node = owner(
        "",
        "<e name='e'><createnode posinfo_offset='10x20.7' additionalzorder='5'><path file='spark.xml'/></createnode>"
        "<createnode posinfo_method='offset' posinfo_offset='3x4'><node type='node' name='once' "
        "x='9'/></createnode></e>");
    node.runEvent("e");
    node.runEvent("e");
    // Two runs give two sparks from the file but one prepared node, so three children.
    EXPECT_EQ(node.getChildren().size(), 3u);
    // x is 100 of the owner, 10 of offset and 1 of the file, 111. Height comes to 121.7 in the
    // same way, and the order is -121 plus the extra 5, -116, so lower nodes are drawn in front.
    EXPECT_EQ(std::pair(find("spark").getPosition().x, find("spark").getLocalZOrder()), std::pair(111.f, -116));
    EXPECT_EQ(find("once").getPosition(), Vec2(3, 4));
}

TEST_F(Events, APendingStopEndsEveryLoopEvenAfterTheNodeHasGone) {
    auto& node = owner("", "<e name='e'><playsound sound='second.mp3' looped='yes' duration='3'/>"
                           "<playsound sound='second.mp3' predelay='2.5'/></e>");
    node.runEvent("e");
    node.runEvent("e");
    // The owner goes before the stops are due, so they must not depend on it: sounds still play at
    // 2.8 seconds, and at 3.8, past the duration of 3, none does.
    node.removeFromParent();
    pass(2.8f);
    EXPECT_EQ(soundsPlaying(), 3);
    pass(1);
    EXPECT_EQ(soundsPlaying(), 0);
}

TEST_F(Events, ScenesArePushedOnlyWithAProvider) {
    auto& node = owner(
        "", "<e name='push'><scenestack action='push' scene='s'/></e><e name='pop'><scenestack action='pop'/></e>");
    // The comma operator runs the list, steps so that the change of scene takes effect, and
    // answers whether the owner's scene is still the running one.
    const auto runsAfter = [&](const char* list) { return node.runEvent(list), step(), node.isRunning(); };
    EXPECT_TRUE(runsAfter("push"));
    EventScene::GetScene = [](const std::string&) { return make<Scene>(); };
    EXPECT_FALSE(runsAfter("push"));
    // The provider is static and would outlive this test. Popping works without it.
    EventScene::GetScene = {};
    EXPECT_TRUE(runsAfter("pop"));
}

TEST_F(Events, DriveASkeletonWhoseOwnEventsRunLists) {
    auto& arm = show<SpineNode>(
        R"(<n type='spine' spineSlot='hand:fist' spineAtlas='arm.atlas' spineFilter='Nearest,MipMap'><events>
        <e name='wave'><spineanimate play='slide' next='swing' loop='no'/></e>
        <e name='hit'><setproperty tag='1'/></e><e name='reset'><spinereset/></e></events></n>)");
    // The wave is asked for before there is a skeleton and must wait for it. Once arm.json is
    // loaded, a second skeleton is refused.
    arm.runEvent("wave");
    arm.setProperty("spineSkeleton", "arm.json");
    EXPECT_FALSE(arm.setProperty("spineSkeleton", "other.json"));
    pass(1.6f);
    // The tag shows that an event inside the animation ran the hit list, and the fist that the
    // chosen attachment outlasted the animation.
    EXPECT_TRUE(arm.getTag() == 1 && arm.getAttachmentName("hand") == "fist");
    arm.runEvent("reset");
    EXPECT_EQ(arm.getBonePosition("bullet"), Vec2(100, 0));

    arm.setProperty("spineForceSetup", "yes");
    arm.setProperty("spinePlayOnce", "swing");
    pass(1.2f);
    // A single play leaves no current animation behind when it is over.
    EXPECT_EQ(arm.getCurrent(), nullptr);
}

} // namespace
