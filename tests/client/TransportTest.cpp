/*
 * Puts the client online against a scripted server and checks what it sends and how it takes the
 * answers. Requests wait in a queue in the request manager; the tests script an answer or a
 * failure, make a request through the controller, and step the client until no request is current.
 * The results are then read from the server's list of received requests, the player's model, or
 * the error and spinner nodes in the scene. A test that leaves out the stepping is looking at the
 * state before the answer is handled.
 */
#include "app/client/transport/MakeRequest.h"
#include "app/client/transport/RequestManager.h"
#include "core/runtime/BuildSettings.h"
#include "core/runtime/Log.h"
#include "engine/http/HttpClient.h"
#include "engine/widgets/Text.h"
#include "model/Messages.h"
#include "model/battle/GameplayCommands.h"
#include "support/base/CapturedLog.h"
#include "support/client/ClientTest.h"
#include "support/client/ScriptedServer.h"
#include "toolkit/resources/Localization.h"

namespace {

using testing::HasSubstr;
using testing::Not;

/// The client online, against a server that says what the test tells it to.
class Transport : protected support::ScriptedServer, public support::ClientTest {
protected:
    // The server is the first base class, so it is ready before the client is set up and is
    // destroyed after it. The controller is cleared once the offline setting has changed, so that
    // it starts afresh online.
    Transport() {
        BuildSettings::shared().offline = false;
        controller().clear();
    }

    static RequestManager& requests() { return controller().getRequestManager(); }
    static void finish() {
        // A failed assertion returns only from this helper; the test that called it goes on.
        ASSERT_TRUE(stepUntil([] { return !requests().getRequest(); }));
    }
    static bool spins() { return scene().getChildByName("spinner_request") != nullptr; }

    /// The text of the critical error; empty without one.
    static std::string error() {
        auto* text = findNodeWithName<engine::Text>(scene().getChildByName("critical_error"), "message");
        return text ? text->getString() : "";
    }

    static std::string textOf(const std::string& key) { return Localization::shared().locale(key); }

    // Delivers any answer to the client: a status request without a spinner serves as the carrier,
    // and the answer has been handled when this returns.
    void receive(const std::string& answer) {
        answerWith(answer);
        requests().send(make_request<zr::RequestStatus>(), Spinner::no);
        finish();
    }

    static void finishBattle() {
        controller().requestFinishBattle(1, Side::player, 60, "by_timer", "", "", 0, false, -1, false);
    }
};

TEST_F(Transport, RequestsGoInOrderEachWithItsOwnSpinner) {
    controller().requestInfoKillUnitInBattle("first");
    controller().requestDoubleRewardForAds(2);
    controller().requestInfoKillUnitInBattle("third");
    EXPECT_FALSE(spins());
    // The first request shows no spinner, so one appears only when the queue reaches the second,
    // and it is gone again by the end.
    EXPECT_TRUE(stepUntil(spins));
    finish();
    EXPECT_FALSE(spins());
    EXPECT_THAT(received(), testing::ElementsAre(HasSubstr("first"), HasSubstr("gold=\"2\""), HasSubstr("third")));
    EXPECT_THAT(received()[0], HasSubstr(R"(auth_key="key-of-the-test" user_id="1" version="1.8")"));
}

TEST_F(Transport, ANameWithMarkupArrivesWholeAndTheKeyStaysOutOfTheLog) {
    BuildSettings::shared().logLevel = 0;
    const support::CapturedLog log;
    // The keys are written in different ways, with single or double quotes and with spaces around
    // the equals sign, and each must be hidden in the log just like the client's own key.
    answerWith("<CommandSequence><commands><ResponseRegistration user_id='5' auth_key = 'new-secret'/>"
               "<RequestUser auth_key=\"other-secret\"/></commands></CommandSequence>");
    // The name holds characters with a meaning in XML and in encoded forms; it must reach the
    // server exactly as typed.
    controller().requestChangePlayerName("A&B <\"+%\">");
    finish();
    EXPECT_EQ(last<zr::RequestChangePlayerName>()->name, "A&B <\"+%\">");
    EXPECT_THAT(log.text(),
                testing::AllOf(HasSubstr("POST: "), HasSubstr("Response:"), Not(HasSubstr("key-of-the-test")),
                               Not(HasSubstr("new-secret")), Not(HasSubstr("other-secret"))));
}

TEST_F(Transport, AnUnreadableAnswerIsAnErrorAndTheQueueGoesOn) {
    int errors = 0;
    subscriptions.add(MODEL().observerError, this, [&] { ++errors; });
    // In turn: nothing at all, an unknown type, a known type that is no answer, a reference to a
    // hero that does not exist, and a user without its parts. Each costs one error, and the
    // requests behind it are still handled.
    for (const char* answer :
         {"", "<Nonsense/>", "<ModelUser/>", "<ResponseChangedSelectedHero selected_hero='nobody'/>",
          "<ResponseUser><user type='ModelUser' initialized='true'/></ResponseUser>"}) {
        answerWith(answer);
        controller().requestAddGemsFromRewardedVideo();
    }
    finish();
    EXPECT_EQ(errors, 5);
    EXPECT_EQ(error(), textOf("server_error"));
    // The incomplete user in the last answer must not have replaced the current one.
    EXPECT_EQ(user().profile->name, "Player");
}

TEST_F(Transport, IncompleteChangesAndThoseBeforeThePlayerAreSkipped) {
    // The whole player is compared as text, so a change anywhere in the model would be seen. The
    // answers lack their contents or name slots outside the range, such as 99 and -1.
    const std::string before = zr::Factory::to_xml(user());
    receive(
        "<CommandSequence><commands><ResponseChangedAbility/><ResponseChangedAbilitySlot/><ResponseChangedModelUnit/>"
        "<ResponseChestSlotChanged slot_index='99'><slot type='ChestSlot' data='wooden'/></ResponseChestSlotChanged>"
        "<ResponseChestSlotChanged slot_index='-1'><slot type='ChestSlot' data='wooden'/></ResponseChestSlotChanged>"
        "<ResponseChestFreeSlotChanged/><ResponseChangedTechnology/><ResponseAchievementChanged/><ResponseUser/>"
        "<ResponseUserProfiles><profiles><pair "
        "key='3'/></profiles></ResponseUserProfiles></commands></CommandSequence>");
    EXPECT_EQ(zr::Factory::to_xml(user()), before);

    // With no player there is nothing to apply the changes to; they must be skipped without an
    // error.
    MODEL().user.reset();
    receive(
        "<CommandSequence><commands><ResponseResourcesChanged resource='gold' count='5'/><ResponseChangedUserRating/>"
        "<ResponseFriendsListChanged/><ResponseError/></commands></CommandSequence>");
    EXPECT_EQ(error(), "");
}

TEST_F(Transport, ALossIsSilentInBattleButNotOnceItsResultIsSent) {
    failWith(500);
    controller().setIgnoreWebServerDisconnect(true);
    controller().requestInfoKillUnitInBattle("soldier_gunner");
    finish();
    // A single request was sent ten times before the client gave up, and the player was told
    // nothing.
    EXPECT_EQ(received().size(), 10u);
    EXPECT_EQ(error(), "");

    // The test does not switch the silence off itself; sending the battle's result has to do that,
    // so this loss is shown.
    finishBattle();
    finish();
    EXPECT_EQ(error(), textOf("server_are_not_availabled"));
    EXPECT_FALSE(spins());
}

TEST_F(Transport, AnAnswerFromBeforeARestartAnswersNothing) {
    answerWith("<ResponseChangedUserRating rating='111'/>");
    controller().requestAddGemsFromRewardedVideo();
    // Lets the answer arrive without stepping the client, so it is still unhandled when the
    // controller is cleared. The old rating of 111 must then neither be applied nor be taken as
    // the answer to the next request.
    director().http().waitForAll();
    controller().clear();
    std::vector<int> ratings;
    subscriptions.add(MODEL().observerRatingChanged, this, [&] { ratings.push_back(user().get_rating()); });
    receive("<ResponseChangedUserRating rating='222'/>");
    EXPECT_THAT(ratings, testing::ElementsAre(222));
}

TEST_F(Transport, APurchaseShowsAtOnceAndOnlyOneIsUnderWay) {
    const auto* mine = record<zr::DataAbility>("ability_mine");
    const int charges = user().system_abilities->find_model(mine)->storage_count;
    // There is gold for two, so the second purchase is refused because the first is still
    // unanswered and not for want of money. Nothing is stepped here, so the new balance and charge
    // are the client's own doing.
    balance(zr::Resource::gold) = 2 * mine->cost;
    controller().requestBuyAbility(mine);
    controller().requestBuyAbility(mine);
    EXPECT_EQ(balance(zr::Resource::gold), mine->cost);
    EXPECT_EQ(user().system_abilities->find_model(mine)->storage_count, charges + 1);
}

TEST_F(Transport, ProfilesAreFetchedInBatchesAndKeptForAMinute) {
    for (int id = 30; id >= 1; --id)
        controller().requestProfile(id);
    // The answer brings profile 26, which the first batch did not ask for.
    answerWith("<ResponseUserProfiles><profiles><pair key='26'><value type='UserProfile' "
               "name='Z'/></pair></profiles></ResponseUserProfiles>");
    controller().update(0);
    // The second update comes while the first batch is under way and must not send another. That
    // batch holds ids 1 to 25, the lowest first although they were asked for from 30 down; the
    // next one leaves out 26, which is already known.
    controller().update(0);
    finish();
    EXPECT_EQ(last<zr::RequestUserProfiles>()->ids.back(), 25);
    controller().update(0);
    finish();
    EXPECT_THAT(last<zr::RequestUserProfiles>()->ids, testing::ElementsAre(27, 28, 29, 30));

    // A profile is still good at exactly 60 seconds and is dropped at 61.
    MODEL().set_time(kStartTime + 60);
    EXPECT_TRUE(MODEL().getProfile(26));
    MODEL().set_time(kStartTime + 61);
    EXPECT_FALSE(MODEL().getProfile(26));
}

TEST_F(Transport, TheHeartbeatWaitsForAPlayerAndSlowsInBattle) {
    // Tells whether a heartbeat is waiting after the given time, and lets it be answered so that
    // the next wait starts with an empty queue.
    const auto beatsAfter = [this](int seconds) {
        advanceClock(seconds);
        const bool beats = requests().hasRequest<zr::RequestStatus>();
        finish();
        return beats;
    };
    const auto player = std::exchange(MODEL().user, nullptr);
    EXPECT_FALSE(beatsAfter(100));
    MODEL().user = player;
    // The heartbeat is long overdue by now, so one second with a player is enough. After that 15
    // seconds pass quietly and the 16th brings the next; in the battle scene it takes 61.
    EXPECT_TRUE(beatsAfter(1));
    EXPECT_FALSE(beatsAfter(15));
    EXPECT_TRUE(beatsAfter(1));
    scene().setName("battle_scene");
    EXPECT_FALSE(beatsAfter(60));

    answerWith("<ResponseStatus in_friend_battles_player_id='42' in_friend_battles_time='" + toStr(CURRENT_TIME()) +
               "'/>");
    EXPECT_TRUE(beatsAfter(1));
    EXPECT_EQ(last<zr::RequestStatus>()->scene, zr::CurrentScene::battle);
    // The invitation carries the time from before the last one-second step, so this makes it 59
    // seconds old and still valid. One more second makes it 60, and it is gone.
    advanceClock(58);
    EXPECT_EQ(MODEL().getFriendlyBattleRequestId(), 42);
    advanceClock(1);
    EXPECT_EQ(MODEL().getFriendlyBattleRequestId(), 0);
}

TEST_F(Transport, AHeartbeatDueWhileARequestIsUnderWayGoesOutOnceItIsAnswered) {
    controller().requestInfoKillUnitInBattle("soldier_gunner");
    advanceClock(1);
    EXPECT_FALSE(requests().hasRequest<zr::RequestStatus>());
    finish();
    // The beat held back earlier is not lost; it goes out at the next tick after the queue has
    // emptied.
    advanceClock(1);
    EXPECT_TRUE(requests().hasRequest<zr::RequestStatus>());
}

TEST_F(Transport, TheClockRunsOnFromTheServersTime) {
    receive("<ResponseRegistration current_time='5000' user_id='1' auth_key='k'/>");
    advanceClock(10);
    EXPECT_EQ(CURRENT_TIME(), 5010);
}

TEST_F(Transport, ASearchTextIsAnIdOrANameOfThreeToTwentyCharacters) {
    // Length is counted in characters: the two Cyrillic letters take four bytes in UTF-8 and are
    // still too short, while twenty of them are accepted below.
    for (const char* refused : {"ab", "яя", "123456789012345678901"})
        EXPECT_FALSE(controller().requestSearchProfiles(refused)) << refused;
    for (const char* name : {"abc", "0042", "яяяяяяяяяяяяяяяяяяяя"}) {
        EXPECT_TRUE(controller().requestSearchProfiles(name));
        finish();
        EXPECT_EQ(last<zr::RequestSearchUser>()->profile_name, name);
    }
    // Two characters would be too short for a name, but a number is taken as an id. "0042" above
    // stays a name because of its leading zeros.
    controller().requestSearchProfiles("42");
    finish();
    EXPECT_EQ(last<zr::RequestSearchUser>()->profile_id, 42);
}

TEST_F(Transport, ARecordingSwapsTheSidesIdsAndNothingElse) {
    zr::GameplayCommandSequence recording;
    for (const int id : {10003, 20007, 30001, 9999}) {
        recording.commands.push_back(make_intrusive<zr::CommandMoveSquads>());
        recording.commands.back()->command_id = id;
        recording.commands.back()->time = 3.12345f;
    }
    controller().requestSendScenario(recording, 1, 0, true, "left");
    finish();
    const auto sent =
        dynamic_pointer_cast<zr::GameplayCommandSequence>(last<zr::RequestSendScenario>()->player_commands);
    std::vector<int> ids;
    for (const auto& command : sent->commands) {
        ids.push_back(command->command_id);
        EXPECT_FLOAT_EQ(command->time, 3.12345f);
    }
    // Ids in the 10000s and the 20000s change places, so 10003 becomes 20003 and 20007 becomes
    // 10007. Those outside both ranges, 30001 and 9999, stay as they are.
    EXPECT_THAT(ids, testing::ElementsAre(20003, 10007, 30001, 9999));
}

} // namespace
