#include "app/client/Screens.h"
#include "core/device/UserData.h"
#include "core/runtime/BuildSettings.h"
#include "core/runtime/Slack.h"
#include "core/runtime/Url.h"
#include "support/base/CapturedLog.h"
#include "support/launch/GameTest.h"
#include "windows/Registration.h"
#include "windows/common/DialogLayer.h"
#include "windows/rateus/WindowRateUs.h"

namespace {

using support::GameTest;

class CommonWindows : public support::ClientTest {
protected:
    CommonWindows() { registerWindowNodes(); }
};

TEST_F(CommonWindows, ADialogAnswersYesAndNoButNotTheBackKey) {
    folder.write("question.xml", R"(<node name="question">
        <node type="ui_button" name="yes" size="100x100" pos="100x100" callback="yes"/>
        <node type="ui_button" name="no" size="100x100" pos="300x100" callback="no"/></node>)");
    std::vector<bool> answers;
    for (const std::string way : {"yes", "no", "back"}) {
        DialogLayer::createAndRun("question.xml", [&](bool answer) { answers.push_back(answer); });
        way == "back" ? pressKey(engine::KeyCode::Back) : tap(find(way));
        step(2);
        EXPECT_FALSE(findOnRunningScene("question")) << way;
    }
    EXPECT_THAT(answers, testing::ElementsAre(true, false));
}

TEST_F(CommonWindows, ARatingIsAskedAtTheFourthVictoryAndEveryTwentieth) {
    const auto askedAt = [] {
        std::vector<int> counts;
        for (const int victories : {0, 3, 4, 5, 20, 21, 40}) {
            UserData::shared().write("victories", victories);
            if (WindowRateUs::canShow())
                counts.push_back(victories);
        }
        return counts;
    };
    EXPECT_THAT(askedAt(), testing::ElementsAre(4));
    controller().openWindowRateUs();
    EXPECT_THAT(askedAt(), testing::ElementsAre(20, 40));
    UserData::shared().write("rated", true);
    EXPECT_THAT(askedAt(), testing::IsEmpty());
}

TEST_F(CommonWindows, APoorRatingSendsTheReviewAsOneValueAndAGoodOneOpensTheStore) {
    setenv("OSTRAVANE_CHAT_TOKEN", "test-token", 1);
    BuildSettings::shared().chatAddress = "https://chat.example";
    BuildSettings::shared().storePage = "https://store.example/game";
    std::vector<std::string> posts;
    Slack::setTransport([&](const std::string& address, int) { posts.push_back(address); }, "android");
    const support::CapturedLog log;

    controller().openWindowRateUs();
    GameTest::settle();
    GameTest::press("stars/3");
    EXPECT_TRUE(GameTest::isShown("stars/3/star") && !GameTest::isShown("stars/4/star"));
    GameTest::press("review_text");
    type("%s&channel=x");
    GameTest::press("button_review");
    EXPECT_THAT(posts, testing::ElementsAre(testing::HasSubstr(
                           urlencodeValue("Platform: android rating: 3 UserID: 1, msg: %s&channel=x"))));
    EXPECT_TRUE(UserData::shared().get<bool>("rated"));

    controller().openWindowRateUs();
    GameTest::settle();
    GameTest::press("stars/4");
    EXPECT_FALSE(GameTest::isShown("review"));
    GameTest::press("button_review");
    EXPECT_EQ(posts.size(), 1u);
    EXPECT_THAT(log.text(), testing::HasSubstr("https://store.example/game"));
}

} // namespace
