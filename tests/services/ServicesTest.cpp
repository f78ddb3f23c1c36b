/*
 * Tests the game's wrappers around phone services against a simulated phone that writes each
 * native call to a log and takes its replies from a script. Calls go out through the Java binding,
 * and results come back to observers, for the most part on a later frame, so tests check once
 * before and once after stepping. Observers append words to a shared string, which makes both the
 * set of events and their order visible.
 */
#include "core/runtime/BuildSettings.h"
#include "core/runtime/JsonHelper.h"
#include "engine/http/HttpClient.h"
#include "services/JavaBind.h"
#include "services/PhoneBridge.h"
#include "services/ads/AdsServiceUnity.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/GameAnalyticsWrapper.h"
#include "services/notifications/LocalNotification.h"
#include "services/notifications/RemoteNotificationService.h"
#include "services/social/ShareDialog.h"
#include "services/social/SocialServiceFacebook.h"
#include "support/base/Kept.h"
#include "support/engine/EngineTest.h"

namespace {

using testing::ElementsAre;

class Services : public support::EngineTest {
protected:
    // Connects the callbacks from the phone to the services before a test triggers any.
    Services() { registerPhoneNatives(); }

    phone::DesktopPhone::Host host() {
        auto host = desktopPhoneHost();
        // Only the log is redirected; the rest of the desktop host stays as it is. The lambda
        // keeps a pointer to the fixture, which has to outlive the phone.
        host.log = [this](const std::string& line) { log.push_back(line); };
        return host;
    }

    template <class Signature>
    void listen(Observer<Signature>& observer, const std::string& word) {
        // Takes any arguments, so one helper fits all observer types. The fixture is the
        // subscriber key, and an observer keeps one callback per key, so listening twice to the
        // same observer would replace the first word.
        observer.add(this, [this, word](auto&&...) { heard += word + " "; });
    }

    // The log comes before the phone, so it already exists when the phone is built and is still
    // there when the phone is destroyed.
    std::vector<std::string> log;
    std::string heard;
    phone::DesktopPhone phone{host()};
    support::Kept<BuildSettings> builtWith{BuildSettings::shared()};
};

TEST_F(Services, ACallMustMatchItsJavaMethod) {
    // Each format letter becomes a JNI type: %s a String, %d an int (I), %b a boolean (Z). The
    // return type follows the closing parenthesis.
    EXPECT_EQ(JavaBind("A", "m", "%s%d%s%s").signature("void"),
              "(Ljava/lang/String;ILjava/lang/String;Ljava/lang/String;)V");
    EXPECT_EQ(JavaBind("A", "m").signature("%b"), "()Z");
    // An unknown letter already fails on construction, before any call.
    EXPECT_THROW(JavaBind("A", "m", "%x"), std::out_of_range);
    // Three kinds of mismatch: a format that differs from the method's parameters, an argument
    // that differs from the format, and a wrong return type.
    EXPECT_THROW(JavaBind("ShareDialog", "openDialog", "%d").call({1}), phone::NoSuchMethod);
    EXPECT_THROW(JavaBind("ShareDialog", "openDialog", "%s").call({1}), phone::NoSuchMethod);
    EXPECT_THROW(JavaBind("AppActivity", "getAppVersion").callForBool(), phone::NoSuchMethod);
}

TEST_F(Services, ReportsReachThePhoneSortedAndWithoutKeys) {
    Analytics::set_user(7);
    Analytics::ads_request("match", true);
    Analytics::currency_balance("gear_2", 5, 1);
    // The comma would look like a separator between pairs in the text sent to the phone, so it
    // arrives as the character with code 1. In the expected string "\0013" is that character
    // followed by the digit 3, since an octal escape ends after three digits.
    Analytics::event("pair", {{"hero", "gregory,3"}});
    GameAnalyticsWrapper::init("1.8", "game-key", "secret-key");
    GameAnalyticsWrapper::balanceSink("gems", 4, "unlock", "slot");
    LocalNotification::create("chest", 61, "Title", "Text");
    ShareDialog::openDialog("Join me");

    // Parameters are ordered by name, and the user id set at the start is added to each event. The
    // two keys passed to init must not show up in the log line about the start.
    EXPECT_THAT(log, ElementsAre("FlurryImpl.logEvent ads_request has_internet:yes,user_id:7,where:match",
                                 "FlurryImpl.logEvent gear_2_balance area:1,count:5,currency:gear_2,user_id:7",
                                 "FlurryImpl.logEvent pair hero:gregory\0013,user_id:7", "game analytics started",
                                 "GameAnalyticsImpl.balanceSink gems 4 unlock slot",
                                 "LocalNotification.create chest Title Text 61", "ShareDialog.openDialog Join me"));
}

TEST_F(Services, EachStartOfAnalyticsIsAnsweredOnceOnALaterFrame) {
    int starts = 0;
    for (int round = 0; round < 2; ++round) {
        Analytics::init("key", [&] { ++starts; });
        // Right after the call the count is still that of the round before; the callback must not
        // run inside init. The second round shows that a repeated start is answered too.
        EXPECT_EQ(starts, round);
        step(2);
        EXPECT_EQ(starts, round + 1);
    }
}

TEST_F(Services, VideosReportInOrderToTheLiveServiceOnly) {
    auto older = std::make_unique<AdsServiceUnity>();
    auto ads = std::make_unique<AdsServiceUnity>();
    // The older service goes away after the newer one was created. Its destructor must not
    // disconnect the newer one, which all the listeners below depend on.
    older.reset();
    listen(ads->observerRewardedVideoRequested, "requested");
    listen(ads->observerRewardedVideoShown, "shown");
    listen(ads->observerRewardedVideoFinished, "finished");
    listen(ads->observerRewardedVideoClosed, "closed");
    listen(ads->observerSkippableVideoEnded, "ended");

    ads->showRewardedVideo();
    ads->showSkippableVideo();
    // Asking for a video is reported at once; everything else waits for time to pass.
    EXPECT_EQ(heard, "requested ");
    pass(2);
    EXPECT_EQ(heard, "requested shown finished closed ended ended ");

    ads->showRewardedVideo();
    // The service is destroyed while its video is still running, so the report that comes later
    // must not reach the dead object.
    ads.reset();
    pass(2);
}

TEST_F(Services, ThePushTokenFailsOrIsKept) {
    RemoteNotificationService service;
    listen(service.observerTokenFailed, "failed");
    listen(service.observerTokenReceived, "received");
    service.init();
    step();
    // The phone has no token in its script yet, so this attempt ends in a failure and leaves
    // nothing stored. The second attempt on the same service then succeeds.
    EXPECT_EQ(service.getToken(), "");
    phone.script.pushToken = "abc";
    service.init();
    step();
    EXPECT_EQ(service.getToken(), "abc");
    EXPECT_EQ(heard, "failed received ");
}

TEST_F(Services, FullSocialInfoNeedsEveryPartOrLogsOut) {
    const std::string profile = R"("id":1,"name":"A")";
    const std::string friends = R"("friends":{"data":[{"id":"5","name":"B"}]})";
    const auto permissions = [](const std::string& toFriends) {
        return R"("permissions":{"data":[{"permission":"public_profile","status":"granted"},)"
               R"({"permission":"user_friends","status":")" +
               toFriends + R"("}]})";
    };
    const std::string whole = "{" + profile + "," + friends + "," + permissions("granted") + "}";
    // The friends permission is checked before anything is reported, so a declined one gives only
    // a failure. Missing friends are noticed after the profile has been passed on, so both words
    // are heard. An error status fails even with a complete body.
    const std::tuple<int, std::string, std::string> cases[] = {
        {200, whole, "profile friends "},
        {200, "{" + profile + "," + friends + "," + permissions("declined") + "}", "failed "},
        {200, "{" + profile + "," + permissions("granted") + "}", "profile failed "},
        {200, "[1]", "failed "},
        {200, "<html>", "failed "},
        {500, whole, "failed "},
    };
    for (const auto& reply : cases) {
        SCOPED_TRACE(std::get<1>(reply));
        heard.clear();
        phone.script.accessToken = "token";
        // This transport answers inside the request itself, so the result can be checked without a
        // step.
        SocialServiceFacebook social([&](const std::string& path, const graph::Callback& callback) {
            EXPECT_THAT(path, testing::EndsWith("&access_token=token"));
            graph::deliver(std::get<0>(reply), std::get<1>(reply), callback);
        });
        listen(social.observerProfile, "profile");
        listen(social.observerFriends, "friends");
        listen(social.observerInfoFailed, "failed");
        social.requestFullInfo();
        EXPECT_EQ(heard, std::get<2>(reply));
        // A failure also logs out, even when the profile had already been delivered.
        EXPECT_EQ(social.isLogged(), !heard.ends_with("failed "));
        EXPECT_EQ(social.isFriend("5"), social.isLogged());
    }
}

TEST_F(Services, TheProfileAndTheFriendsAreReadFromTheirReplies) {
    using Request = void (ISocialService::*)();
    const Request info = &ISocialService::requestInfo;
    const Request friends = &ISocialService::requestFriends;
    // An id may be a number or a string and is turned into text, but an object or array in its
    // place fails, as does a missing name. An empty friend list is a valid answer; a reply without
    // a list is not.
    const std::tuple<Request, graph::Reply, std::string> cases[] = {
        {info, {200, R"({"id":1,"name":"A"})"}, "profile 1 A "},
        {info, {200, R"({"id":1})"}, "failed "},
        {info, {200, R"({"id":{"a":1},"name":"A"})"}, "failed "},
        {info, {500, R"({"id":1,"name":"A"})"}, "failed "},
        {info, {200, ""}, "failed "},
        {friends, {200, R"({"friends":{"data":[{"id":"5","name":"B"},{"id":6,"name":"C"}]}})"}, "friends 5 B 6 C "},
        {friends, {200, R"({"friends":{"data":[]}})"}, "friends "},
        {friends, {200, R"({"id":1,"name":"A"})"}, "failed "},
        {friends, {200, R"({"friends":{"data":[{"id":[5]}]}})"}, "failed "},
        {friends, {0, ""}, "failed "},
    };
    BuildSettings::shared().graphHost = "graph.test";
    for (const auto& [request, reply, expected] : cases) {
        SCOPED_TRACE(reply.body);
        heard.clear();
        phone.script.accessToken = "to ken";
        std::string asked;
        graph::standIn([&, reply = reply](const std::string& url) {
            asked = url;
            return reply;
        });
        SocialServiceFacebook social;
        social.observerProfile.add(
            this, [&](const SocialProfileInfo& own) { heard += "profile " + own.id + " " + own.name + " "; });
        social.observerFriends.add(this, [&](const std::vector<SocialProfileInfo>& list) {
            heard += "friends ";
            for (const SocialProfileInfo& each : list)
                heard += each.id + " " + each.name + " ";
        });
        listen(social.observerInfoFailed, "failed");
        (social.*request)();
        // The request must not report from inside the call, even though the reply is already
        // known.
        EXPECT_EQ(heard, "");
        step();
        EXPECT_EQ(heard, expected);
        EXPECT_THAT(asked, testing::StartsWith("https://graph.test/v3.1/me?fields="));
        // The token contains a space to show that it is encoded as a value.
        EXPECT_THAT(asked, testing::EndsWith("&access_token=to%20ken"));
        EXPECT_TRUE(social.isLogged()) << "only a failed full request logs out";
        // Id 6 appears only in the first friends reply, so a profile request or a failed one must
        // leave it unknown.
        EXPECT_EQ(social.isFriend("6"), expected.starts_with("friends 5"));

        (social.*request)();
        EXPECT_FALSE(social.isFriend("6")) << "a new request forgets the last reply";
        step();
    }
    graph::standIn({});
}

TEST_F(Services, ADesktopCannotLogInAndAsksNoGraph) {
    SocialServiceFacebook social;
    listen(social.observerLogInError, "error");
    listen(social.observerInfoFailed, "failed");
    social.logIn();
    social.requestInfo();
    // Checked before the step, when a request sent by mistake would still be under way. The
    // failures then arrive in the order of the calls.
    EXPECT_TRUE(director().http().isIdle());
    step();
    EXPECT_EQ(heard, "error failed ");
}

} // namespace
