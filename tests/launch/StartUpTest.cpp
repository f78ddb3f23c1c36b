/*
 * Runs the client through start-up and checks what is left afterwards: the window shown, the
 * stored account, the requests made and the loading steps in the phone log. A case first prepares
 * the stored account, the settings, the game folder or the phone script, then calls launch() or
 * start(), since preparation after that would come too late. Answers come from the fixture's
 * server process or, where their exact sequence matters, from a ScriptedServer filled before the
 * launch. The last case runs the installed program itself and looks at its exit codes.
 */
#include "app/client/DeviceClock.h"
#include "app/launch/LoaderScene.h"
#include "base/Installation.h"
#include "core/device/AppHelper.h"
#include "core/runtime/AppArguments.h"
#include "core/runtime/BuildSettings.h"
#include "core/runtime/Exception.h"
#include "model/player/AccountMessages.h"
#include "services/social/Graph.h"
#include "support/client/ScriptedServer.h"
#include "support/launch/GameTest.h"
#include "toolkit/resources/Localization.h"

#include <csignal>
#include <regex>

namespace {

using testing::HasSubstr;

class StartUp : public support::GameTest {
protected:
    // The expected text is looked up by key at the moment of the check, so a new wording in the
    // language files breaks no case.
    static void expectError(const std::string& key) {
        const std::string shown = textOf("critical_error/window/message");
        EXPECT_EQ(shown, Localization::shared().locale(key));
    }

    // Both halves of the account are set together, as if an earlier run had stored them.
    void useAccount(const support::ServerProcess::Account& account) {
        AppHelper::setUserId(account.id);
        AppHelper::setAuthKey(account.key);
    }

    // Gives the step numbers in logged order, each followed by a blank, so steps 1 and 2 give "1 2
    // " and an expected string must end with a blank too. The search covers all that phoneLog
    // holds, including steps of an earlier start.
    std::string loadingSteps() const {
        std::string steps;
        // The iterator keeps a pointer to the expression, so this must be a named object that
        // outlives the loop.
        const std::regex step(R"(start_loading step:(\d+))");
        for (std::sregex_iterator match(phoneLog.begin(), phoneLog.end(), step), end; match != end; ++match)
            steps += (*match)[1].str() + " ";
        return steps;
    }
};

TEST_F(StartUp, ANewPlayerConsentsRegistersAndIsTheSameAfterARestart) {
    launch({.consented = false});
    waitFor("gdpr_window");
    // The Back key must not count as consent: after some more time there is still no user id.
    pressKey(engine::KeyCode::Back);
    pass(3);
    EXPECT_EQ(AppHelper::getUserId(), 0) << "nothing may be sent before consent";
    press("button_accept");
    waitForScene("title_scene");
    // Step 9 is not among the steps expected here.
    EXPECT_EQ(loadingSteps(), "1 2 3 4 5 6 7 8 10 11 12 13 ");
    const int id = user().id;
    EXPECT_EQ(id, AppHelper::getUserId());

    AppHelper::forgetCachedAccount();
    AppHelper::restart();
    // The title scene is still up from the first start, so waiting for it alone could succeed
    // before the restart has done anything.
    waitForScene("loader_launch_scene");
    waitForScene("title_scene");
    EXPECT_EQ(user().id, id);
}

TEST_F(StartUp, RefusingConsentEndsTheGame) {
    launch({.consented = false});
    press("button_refuse");
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(StartUp, WithTheServerGoneTheAccountIsKeptForTheNextTry) {
    const auto account = server.registerPlayer();
    useAccount(account);
    // The account is registered while the server still runs, so it is valid again once the server
    // is back.
    server.stop(SIGTERM);
    launch();
    expectError("server_are_not_availabled");
    server.restart();
    settle();
    EXPECT_EQ(AppHelper::getAuthKey(), account.key);

    press("button_ok");
    waitForScene("title_scene");
    EXPECT_EQ(user().id, account.id);
}

TEST_F(StartUp, AnAccountThatTheServerRefusesIsReplaced) {
    useAccount({777, "unknown"});
    start();
    EXPECT_NE(AppHelper::getUserId(), 777);
    EXPECT_EQ(user().id, AppHelper::getUserId());
}

TEST_F(StartUp, ASecondRefusalEndsIt) {
    support::ScriptedServer scripted;
    // The answers are used up in this order: no player for the old account, a new account with id
    // 5, then an error for that one.
    for (const char* answer :
         {"<ResponseUser/>", "<ResponseRegistration user_id='5' auth_key='k'/>", "<ResponseError/>"})
        scripted.answerWith(answer);
    useAccount({4, "old"});
    launch();
    expectError("Cannot initialize player");
    pass(3);
    // Three requests are the player, the registration and the player again. A fourth would mean
    // that the game keeps trying after the second refusal.
    EXPECT_EQ(scripted.received().size(), 3u);
}

// Past its script the server answers with a bare "<Response/>", which brings nothing.
struct AnswersWithoutPlayer {
    std::vector<const char*> script;
    // 0 stands for a device without an account.
    int storedId;
    size_t requests;
};

class StartUpWithoutPlayer : public StartUp, public testing::WithParamInterface<AnswersWithoutPlayer> {};

TEST_P(StartUpWithoutPlayer, IsRefusedOnceAndThenGivenUp) {
    const AnswersWithoutPlayer& answers = GetParam();
    support::ScriptedServer scripted;
    for (const char* answer : answers.script)
        scripted.answerWith(answer);
    useAccount({answers.storedId, "old"});
    launch();
    expectError("Cannot initialize player");
    // Leaves time for a surplus request to arrive before they are counted.
    pass(3);
    EXPECT_EQ(scripted.received().size(), answers.requests);
}

// With id 4 stored the game asks for the player and then registers; with 0 it registers at once.
// That is why the same empty script gives 2 requests in one row and 1 in the other.
INSTANTIATE_TEST_SUITE_P(StartUp, StartUpWithoutPlayer,
                         testing::Values(
                             // for the player, then a new account and again nothing
                             AnswersWithoutPlayer{
                                 {"<Response/>", "<ResponseRegistration user_id='5' auth_key='k'/>"}, 4, 3},
                             // for the player, then for the registration
                             AnswersWithoutPlayer{{}, 4, 2},
                             // for the first registration of a new device
                             AnswersWithoutPlayer{{}, 0, 1}));

TEST_F(StartUp, ThePushTokenGoesWithTheRequestForThePlayer) {
    support::ScriptedServer scripted;
    // The unreadable answer only ends the launch; the request has been received by then, and that
    // is what the case examines.
    scripted.answerWith("<html>Gateway</html>");
    phone.script.pushToken = "push-token";
    useAccount({4, "old"});
    launch();
    expectError("server_error");
    EXPECT_EQ(scripted.last<zr::RequestUser>()->firebase_token, "push-token");
}

TEST_F(StartUp, AnUnreadableAnswerNeverCostsTheAccount) {
    support::ScriptedServer scripted;
    scripted.answerWith("<html>Gateway</html>");
    useAccount({4, "old"});
    launch();
    expectError("server_error");
    settle();
    // A second request would be a registration, whose answer could replace the stored account.
    EXPECT_EQ(scripted.received().size(), 1u);
}

TEST_F(StartUp, APlayerLoggedInAtTheSocialNetworkBefriendsThoseWhoPlay) {
    const auto known = server.registerPlayer();
    // Ties the social id 5 to a registered player. Id 6 in the reply has no player, so it must not
    // appear among the friends.
    server.ask(known, "<RequestLinkFacebook facebook_id='5'/>");
    const std::string reply =
        R"({"id":"9","name":"Me","friends":{"data":[{"id":"5","name":"B"},{"id":"6","name":"C"}]},)"
        R"("permissions":{"data":[{"permission":"public_profile","status":"granted"},)"
        R"({"permission":"user_friends","status":"granted"}]}})";
    graph::Reply answer{500, reply};
    std::vector<std::string> asked;
    // The reply is captured by reference, so changing its status below changes what the next
    // request gets.
    graph::standIn([&](const std::string& url) {
        asked.push_back(url);
        return answer;
    });

    phone.script.accessToken = "token";
    start();
    EXPECT_EQ(phone.script.accessToken, "") << "a failed reply logs the player out";
    EXPECT_TRUE(user().system_friends->friends->list.empty());

    phone.script.accessToken = "token";
    answer.status = 200;
    AppHelper::restart();
    waitForScene("loader_launch_scene");
    waitForScene("title_scene");
    settle();
    EXPECT_THAT(user().system_friends->friends->list, testing::ElementsAre(known.id));
    EXPECT_EQ(phone.script.accessToken, "token");
    // Stops the case here on a wrong count, because the next check reads the second element.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_THAT(asked[1], testing::EndsWith("&access_token=token"));
    graph::standIn({});
}

TEST_F(StartUp, OfflineThePlayerHasTheRegisteredId) {
    BuildSettings::shared().offline = true;
    server.stop(SIGTERM);
    start();
    EXPECT_EQ(user().id, 1);
    // The server is stopped, so the new friend can only come from the game's own offline handling.
    controller().requestAddFriend(7);
    EXPECT_TRUE(user().system_friends->has_friend(7));
}

TEST_F(StartUp, BadGameDataStopsWithAnError) {
    folder.write("quarvel/data/data.xml", "<nonsense");
    launch();
    expectError("loading_failed");
    EXPECT_EQ(loadingSteps(), "1 2 3 ");
}

TEST_F(StartUp, ATitleThatCannotBeBuiltIsTriedOnceMore) {
    folder.write("core/ini/scenes/title/scene.xml", "<node/>");
    launch();
    expectError("loading_failed");
    // Another attempt would bring a new scene object, so an unchanged address shows that the
    // loader has stopped.
    const engine::Scene* stopped = &scene();
    pass(1);
    EXPECT_EQ(&scene(), stopped);
    EXPECT_EQ(stopped->getName(), "loader_scene");
}

TEST_F(StartUp, TheLoaderShowsItsProgressAtTheDesignHeight) {
    launch({.pixels = {1280, 720}, .consented = false});
    waitFor("gdpr_window");
    EXPECT_EQ(textOf("percent"), "47%");
    // The height is fixed at 1080 and the width follows the screen: 1280 * 1080 / 720 = 1920.
    EXPECT_EQ(director().getDesignSize(), engine::Size(1920, 1080));
}

TEST_F(StartUp, EachSessionIsReportedAndTheTimeAwayAnnounced) {
    int now = DeviceClock::now();
    // The clock reads the local variable, so adding to it moves time. The game is active for 5
    // seconds, away for 40 and active for 7, and the time away belongs to neither session length.
    DeviceClock::setSource([&] { return now; });
    launch();
    int away = 0;
    subscriptions.add(MODEL().observerEnterForeground, this, [&](int seconds) { away = seconds; });
    now += 5;
    application->applicationDidEnterBackground();
    EXPECT_TRUE(reported("gems_balance:-1,gold_balance:-1,last_menu:loader_launch_scene:loader_layer"));
    now += 40;
    application->applicationWillEnterForeground();
    EXPECT_EQ(away, 40);
    now += 7;
    application->applicationDidEnterBackground();
    EXPECT_THAT(phoneLog, testing::AllOf(HasSubstr("session_length:5,"), HasSubstr("session_length:7,")));
    // Takes away the source before the variable it refers to goes out of scope.
    DeviceClock::setSource({});
}

TEST(Program, ExplainsItsArguments) {
    const support::TempFolder folder;
    // Both output streams go to one file, which each run overwrites, so it must be read before the
    // next run. std::system() gives a wait status, from which WEXITSTATUS takes the exit code.
    const auto exitCodeOf = [&](const std::string& arguments) {
        return WEXITSTATUS(std::system(
            (engine::installFolder() + "bin/ostravane " + arguments + " >" + folder.path() + "out 2>&1").c_str()));
    };
    EXPECT_EQ(exitCodeOf("--help"), 0);
    EXPECT_THAT(folder.read("out"), HasSubstr("-headless"));
    EXPECT_EQ(exitCodeOf("-bogus 1"), 2);
    EXPECT_THAT(folder.read("out"), HasSubstr("unknown argument -bogus"));
    EXPECT_EQ(exitCodeOf("-seed"), 2);
}

} // namespace
