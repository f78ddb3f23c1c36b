/*
 * Checks skeleton playback through the place of one bone, the names of attachments and the order
 * of reported events. The node is made with the fixture, and SetUp then gives it callbacks and
 * data, so each test starts in the setup pose. Time moves either by whole frames with pass() or in
 * one jump with update(), and both must lead to the same poses.
 */
#include "engine/skeleton/SkeletonNode.h"
#include "support/base/CapturedLog.h"
#include "support/engine/EngineTest.h"
#include "support/engine/SampleFiles.h"

namespace {

using namespace engine;
using support::IsNear;
using testing::ElementsAre;

class Skeleton : public support::EngineTest {
protected:
    void SetUp() override {
        support::writeSampleFiles(*this);
        node.setEventCallback([this](int, const std::string& event) { heard.push_back(event); });
        node.setCompleteCallback([this](int, const Clip& clip) { heard.push_back("end of " + clip.name); });
        // A node without data must get through a frame and refuse a clip.
        step();
        EXPECT_FALSE(node.setAnimation(0, "swing", true));
        node.setSkeletonData(SkeletonData::load("arm.json", *SkeletonAtlas::load("arm.atlas")));
    }
    Vec2 tip() const { return node.findBonePosition("bullet_bone").value(); }

    SkeletonNode& node = add<SkeletonNode>();
    std::vector<std::string> heard;
};

TEST_F(Skeleton, BonesFollowTheirParentsAndAOneShotHoldsItsLastPose) {
    EXPECT_EQ(tip(), Vec2(100, 0));
    node.setAnimation(0, "swing", false);
    // The refused call must leave the running swing alone: half a second later the tip stands at
    // 45 degrees, though the node is hidden.
    EXPECT_FALSE(node.setAnimation(0, "", true));
    node.setVisible(false);
    pass(0.5f);
    EXPECT_THAT(tip(), IsNear(Vec2(70.7f, 70.7f), 0.1f));
    node.update(2);
    EXPECT_THAT(tip(), IsNear(Vec2(0, 100), 0.1f));
    node.clearTracks();
    node.setFlipX(true);
    // Clearing the tracks has brought back the setup pose, so the flip mirrors (100, 0) and not
    // the swing's last pose.
    EXPECT_EQ(tip(), Vec2(-100, 0));
}

TEST_F(Skeleton, EventsAndEndsComeInOrderEvenInOneLongStep) {
    node.setAnimation(0, "slide", false);
    node.addAnimation(0, "swing", true);
    node.update(3.6f);
    // The list fits clips of one second: slide ends at 1, the swings at 2 and 3, and the third hit
    // falls before 3.6.
    EXPECT_THAT(heard, ElementsAre("end of slide", "hit", "end of swing", "hit", "end of swing", "hit"));
    EXPECT_EQ(node.getCurrentAnimationName(), "swing");
}

TEST_F(Skeleton, ACurveBendsAKeyAndAMixFadesFromTheLastClip) {
    node.setAnimation(0, "slide", false);
    node.update(0.25f);
    // Without the curve, a quarter of the way from 100 to 200 would be 125.
    EXPECT_LT(tip().x, 115);
    node.update(1);
    node.setMix("slide", "rest", 1);
    node.setAnimation(0, "rest", true);
    node.update(0.25f);
    // A quarter through the mix, the tip is at 0.75 * 200 + 0.25 * 100 = 175.
    EXPECT_THAT(tip(), IsNear(Vec2(175, 0), 0.1f));
}

TEST_F(Skeleton, AnAttachmentSetByNameSurvivesClipsAndSkins) {
    EXPECT_FALSE(node.setAttachment("hand", "nothing") || node.setSkin("nothing"));
    node.setAttachment("hand", "fist");
    node.setAnimation(0, "slide", false);
    // The slide clip takes the attachment away for its time. The next clip brings back the fist
    // set by name, and only the setup pose brings back the palm.
    EXPECT_EQ(node.getAttachmentName("hand"), "");
    node.setAnimation(0, "swing", false);
    node.setSkin("red");
    EXPECT_EQ(node.getAttachmentName("hand"), "fist");
    node.setToSetupPose();
    EXPECT_EQ(node.getAttachmentName("hand"), "palm");
}

} // namespace
