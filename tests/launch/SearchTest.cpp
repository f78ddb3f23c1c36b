/*
 * Checks the way from the search for an opponent to a battle, or back to the title when none can
 * begin. The game runs against a real server process, and some tests add a second player, either
 * by requests sent straight to the server or as a client of the rooms. Two clocks matter: the
 * game's, which the tests move by steps, and the wall clock, by which the server and the rooms
 * work. Command line arguments that choose a server or rooms are parsed before start(), so that
 * the game launches with them.
 */
#include "app/client/realtime/RealTimeLogic.h"
#include "base/Format.h"
#include "core/device/AppHelper.h"
#include "core/runtime/AppArguments.h"
#include "core/runtime/BuildSettings.h"
#include "engine/http/HttpClient.h"
#include "engine/widgets/Text.h"
#include "model/friends/FriendMessages.h"
#include "model/general/DataParams.h"
#include "model/matches/MatchMessages.h"
#include "model/player/AccountMessages.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/battle/controllers/BattleControllerOffline.h"
#include "support/battle/ScriptedPlayer.h"
#include "support/launch/GameTest.h"
#include "support/model/Messages.h"
#include "support/realtime/FaultyLink.h"
#include "toolkit/resources/Localization.h"

#include <thread>

namespace {

class Search : public support::GameTest {
protected:
    static BattleControllerOffline& awaitBotBattle(float seconds = 10) {
        // Waits in game time. An exception rather than a failed expectation ends the test here, as
        // there would be no battle to return.
        if (!stepUntil([] { return dynamic_cast<BattleScene*>(&scene()); }, seconds))
            throw std::runtime_error("no battle began, in " + scene().getName());
        // Throws if the battle is led by any but the offline controller, so getting a reference
        // also proves that the opponent is a bot or a recording.
        return dynamic_cast<BattleControllerOffline&>(*dynamic_cast<BattleScene&>(scene()).getController());
    }

    /// For what the server and the relay decide by the wall clock. Gives the frames that it took. With a pause of a
    /// frame's length, the game's clock keeps pace with the wall's; by default it runs far ahead.
    static int stepUntilByWallClock(const std::function<bool()>& condition,
                                    std::chrono::milliseconds pause = std::chrono::milliseconds(1)) {
        // The limit has to cover the minute of game time that some tests wait for. With a pause of
        // 16 ms it allows at least 80 seconds by the wall clock.
        constexpr int kMostFrames = 5000;
        int frames = 0;
        for (; frames < kMostFrames && !condition(); ++frames) {
            // Requests in flight are finished before each step, so that the fast game clock cannot
            // run past an answer that is still on its way.
            director().http().waitForAll();
            step();
            std::this_thread::sleep_for(pause);
        }
        // Asked once more, as the loop also ends when the frames run out.
        if (!condition())
            throw std::runtime_error("waited in vain, in " + scene().getName());
        return frames;
    }

    /// Nobody comes to a friendly battle's room.
    static void expectAMinuteInVainThen(const char* message) {
        const int frames = stepUntilByWallClock([] { return isShown("message_dialog"); });
        // Counts game time: with short pauses the minute passes much sooner by the wall clock.
        EXPECT_GT(frames * kFrame, 59);
        EXPECT_EQ(textOf("message_dialog/window/message"), Localization::shared().locale(message));
        EXPECT_FALSE(isShown("button_cancel")) << "the search's panel stands out behind the dialog";
        // Only its button leads on.
        pressKey(engine::KeyCode::Back);
        settle();
        EXPECT_TRUE(isShown("message_dialog"));
        press("message_dialog/window/button_ok");
        waitForScene("title_scene");
    }

    static void playSeconds(BattleController& battle, int seconds) {
        // One move a second, so that the energy spent and the recorded commands spread over the
        // whole time.
        for (int second = 0; second < seconds; ++second) {
            support::playOneMove(battle);
            pass(1);
        }
    }
};

TEST_F(Search, ShowsItsStepsAndCanBeCancelled) {
    // The screenshots below need real drawing.
    start({.draws = true});
    controller().runSearchOpponentScene(1, false, true, false);
    waitForScene("search_scene");
    settle();
    saveScreenshot("search");
    press("button_cancel");
    waitForScene("title_scene");

    controller().runBotArea(1);
    waitFor("prepare");
    EXPECT_EQ(textOf("player/name"), user().profile->name);
    EXPECT_EQ(textOf("opponent/name"), OPPONENT()->profile->name);
    settle();
    saveScreenshot("search_prepare");
}

TEST_F(Search, ABattleIsRecordedServedToAnotherPlayerReplayedAndHandedOver) {
    // Four stages: play and win against a bot, fetch the recording from the server as another
    // player, replay it as the opponent, and see the bot go on once the recording ends.
    start();
    controller().runBotArea(1);
    BattleControllerOffline& first = awaitBotBattle();
    // The server has no recording yet, so the first battle has to be against a plain bot.
    ASSERT_FALSE(first.isReplaying());
    const auto ground = first.getModel()._areaConfiguration;
    playSeconds(first, 8);
    // Taken before the battle is finished. The replay has to arrive at the same sum.
    const int spent = first.getModel().getEnergySpending(Side::player);
    first.requestBattleFinished(Side::opponent, "by_camp_destroyed");
    waitFor("battle_result");
    settle();
    EXPECT_GT(user().get_rating(), 0);

    // The side on which the recorded player stood. It is worked out before the sides are swapped
    // below, since the swap changes this same object.
    const std::string side = ground->left_side == toStr(Side::player) ? "left" : "right";
    const auto answer = support::answerOf<zr::ResponseScenario>(server.ask(
        server.registerPlayer(), engine::format("<RequestScenario area_index='1' area_variant='%d' side='%s'/>",
                                                ground->variant, side.c_str())));
    const auto recording = dynamic_pointer_cast<zr::GameplayCommandSequence>(answer->ai_commands);
    ASSERT_TRUE(recording);

    // The recorded player now acts as the opponent. Swapping the sides keeps it on the ground
    // where its moves were made.
    std::swap(ground->left_side, ground->right_side);
    const auto second = std::make_shared<BattleControllerOffline>(std::make_shared<BattleModel>());
    second->setAiScenario(recording, answer->id);
    // The time of the last command, which is how far the replay must get, give or take a second.
    const float recorded = recording->commands.back()->time;
    const auto replay = make_intrusive<BattleScene>();
    ASSERT_TRUE(replay->init(ground, second));
    run(replay);
    ASSERT_TRUE(stepUntil([&] { return !second->isReplaying(); }, 60));
    EXPECT_GE(second->getModel().getTime(), recorded - 1) << "the replay broke off";
    EXPECT_EQ(second->getModel().getEnergySpending(Side::opponent), spent);
    // More energy than the recording held can only be spent by the bot that took over from it.
    EXPECT_TRUE(stepUntil([&] { return second->getModel().getEnergySpending(Side::opponent) > spent; }, 90));
}

TEST_F(Search, WithoutRoomsTheSearchFallsBackToABot) {
    const std::string address = server.address();
    // The array lives only to the end of this statement, but the address is held by a named string
    // for the whole test.
    AppArguments::inst.parse(5, std::array{"", "-server", address.c_str(), "-rooms", "nowhere"}.data());
    start();
    controller().runSearchOpponentScene(1, false, false, false);
    // The longer wait leaves time for the search to give up on the rooms. Then the game has to
    // lead the battle itself.
    EXPECT_TRUE(awaitBotBattle(30).getModel().isMaster());
}

TEST_F(Search, WhoJoinsAStrangerThatTalksNonsenseMeetsABotAsMaster) {
    start();
    // A second client within the test, under the game's own version so that the two can meet.
    zr::RealTimeLogic stranger(BuildSettings::shared().roomsAppId,
                               std::string(zr::DataParams::APP_VERSION) + "_quarvel", 99, 1, -1);
    bool seated = false;
    bool joined = false;
    stranger.observerConnected.add(this, [&] { stranger.createRoom(); });
    stranger.observerJoinedRoom.add(this, [&] { seated = true; });
    stranger.observerOpponentJoined.add(this, [&] { joined = true; });
    // Takes the flag by reference, because a callback sets it while the loop runs. The game is
    // stepped by zero seconds, so the network gets up to 20 seconds of real time while the
    // search's own waiting does not run down.
    const auto serveUntil = [&](const bool& done) {
        for (int attempt = 0; attempt < 10'000 && !done; ++attempt) {
            stranger.service();
            director().step(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done;
    };
    stranger.connect();
    // The stranger's room must stand before the game searches, so that the game joins it and does
    // not start as master.
    ASSERT_TRUE(serveUntil(seated));
    controller().runSearchOpponentScene(1, false, false, false);
    ASSERT_TRUE(serveUntil(joined));

    // Both codes carry a request for a scenario, which is not what belongs to them. The game has
    // to turn from such an opponent to a bot and become master.
    for (const int code : {zr::PhotonEvent::WAIT, zr::PhotonEvent::CONFIG})
        stranger.sendCustom(code, make_intrusive<zr::RequestScenario>());
    // Each round is a second for the game but only 20 ms by the wall clock, so up to 40 seconds of
    // waiting pass quickly while the stranger stays in the room.
    for (int second = 0; second < 40 && !dynamic_cast<BattleScene*>(&scene()); ++second) {
        stranger.service();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        director().step(1);
    }
    EXPECT_TRUE(awaitBotBattle().getModel().isMaster());
}

TEST_F(Search, AnInviterWhoseFriendNeverAnswersOrNeverComesIsToldSoInAMinuteAndWithdraws) {
    start();
    const auto invited = server.registerPlayer();
    controller().requestAddFriend(invited.id);
    waitForRequests();
    controller().requestFriendlyBattle(invited.id);
    waitForScene("search_scene");
    expectAMinuteInVainThen("friendly_battle_message_no_answer");
    // Asked as the invited player: zero means that the invitation was withdrawn and can no longer
    // be accepted.
    const auto status = support::answerOf<zr::ResponseStatus>(server.ask(invited, "<RequestStatus/>"));
    EXPECT_EQ(status->in_friend_battles_player_id, 0);

    // The friend accepts, and its game is closed before it reaches the room.
    controller().requestFriendlyBattle(invited.id);
    waitForScene("search_scene");
    // The acceptance alone changes the message: the friend now counts as one who did not come, not
    // as one who did not answer.
    server.ask(invited,
               engine::format("<RequestAcceptFriendlyBattle friend_id='%d' answer='accept'/>", AppHelper::getUserId()));
    expectAMinuteInVainThen("friendly_battle_message_not_come");
}

TEST_F(Search, AGuestWhoseInviterNeverComesIsToldSoInAMinute) {
    start();
    // The inviter gives up without withdrawing the invitation, as when its game was closed.
    const auto inviter = server.registerPlayer();
    for (const char* request : {"<RequestAddFriend friend_id='%d'/>", "<RequestFriendlyBattle friend_id='%d'/>"})
        server.ask(inviter, engine::format(request, AppHelper::getUserId()));
    // The acceptance must be through before the guest starts to wait for the inviter's room.
    controller().requestAcceptFriendlyBattle(inviter.id);
    waitForRequests();
    controller().runFriendlyBattle(inviter.id, false);
    waitForScene("search_scene");
    expectAMinuteInVainThen("friendly_button_nessage_on_decline");
}

TEST_F(Search, AFriendlyBattleOnAServerWithoutRoomsSaysSoAndWithdrawsTheInvitation) {
    // A server of its own, started without rooms, in place of the fixture's.
    support::ServerProcess roomless({"--allow-cheats"});
    const std::string address = roomless.address();
    AppArguments::inst.parse(3, std::array{"", "-server", address.c_str()}.data());
    start();
    const auto friendOf = roomless.registerPlayer();
    controller().requestAddFriend(friendOf.id);
    waitForRequests();
    // The back key does what the button does, rather than leave the stopped search behind.
    const std::function<void()> closings[] = {[] { press("no_rooms/window/button_ok"); },
                                              [] { pressKey(engine::KeyCode::Back); }};
    for (const auto& close : closings) {
        controller().requestFriendlyBattle(friendOf.id);
        waitForScene("search_scene");
        stepUntilByWallClock([] { return isShown("no_rooms"); });
        EXPECT_EQ(textOf("no_rooms/window/message"), Localization::shared().locale("search_opponent_no_rooms"));
        // The withdrawal is itself a request, so the status is asked for only after it has gone
        // through.
        waitForRequests();
        const auto status = support::answerOf<zr::ResponseStatus>(roomless.ask(friendOf, "<RequestStatus/>"));
        EXPECT_EQ(status->in_friend_battles_player_id, 0) << "the friend may accept into nothing";
        close();
        waitForScene("title_scene");
    }
}

TEST_F(Search, AGuestThatLosesTheRoomsAfterAcceptingDeclinesSoThatTheInviterNeedNotWait) {
    support::FaultyLink link(server.port());
    const std::string address = server.address();
    const std::string rooms = "127.0.0.1:" + std::to_string(link.port());
    // Only the rooms go through the link. The server is reached directly, so the guest can still
    // send its refusal when the link is cut.
    AppArguments::inst.parse(5, std::array{"", "-server", address.c_str(), "-rooms", rooms.c_str()}.data());
    start();
    const auto inviter = server.registerPlayer();
    server.ask(inviter, engine::format("<RequestAddFriend friend_id='%d'/>", AppHelper::getUserId()));
    // Asks as the inviter would, to see what the server now holds as the guest's answer.
    const auto answerSoFar = [&] {
        const std::string question =
            engine::format("<RequestWaitAnswerFriendlyBattle friend_id='%d'/>", AppHelper::getUserId());
        return support::answerOf<zr::ResponseWaitFriendlyBattle>(server.ask(inviter, question))->answer;
    };
    const auto connected = [] {
        const auto* state = dynamic_cast<const engine::Text*>(lookUp("server_state"));
        return state && state->getString() == "server: connected";
    };
    // The rooms cannot be reached at all, or the link is cut while the guest waits for the inviter's room.
    for (const bool reachable : {false, true}) {
        SCOPED_TRACE(reachable ? "dropped" : "never reached");
        reachable ? link.mend() : link.cut();
        // Invited anew in each round, because the round before ended with a refusal.
        server.ask(inviter, engine::format("<RequestFriendlyBattle friend_id='%d'/>", AppHelper::getUserId()));
        controller().runFriendlyBattle(inviter.id, false);
        waitForScene("search_scene");
        // Only with a working link can the guest be seen to accept. The link is cut after that, so
        // that the acceptance has to be taken back.
        if (reachable) {
            stepUntilByWallClock(connected);
            EXPECT_EQ(answerSoFar(), zr::BattleAnswer::accept);
            link.cut();
        }
        // A cut link counts as lost after ten seconds of silence, before the guest's minute of waiting is up.
        stepUntilByWallClock([] { return isShown("no_rooms"); }, std::chrono::milliseconds(16));
        // The dialog may show before the refusal has reached the server.
        waitForRequests();
        EXPECT_EQ(answerSoFar(), zr::BattleAnswer::decline);
        press("no_rooms/window/button_ok");
        waitForScene("title_scene");
    }
}

TEST_F(Search, ABattleThatCannotBeSetUpLeadsBackToTheTitle) {
    // Names a unit that does not exist, so the area can be read but its battle cannot be set up.
    // It is written before the start, so that the game finds it in place of its own.
    folder.write("core/ini/areas/1.xml", R"(<level><units><unit name="nothing" side="player"/></units></level>)");
    start();
    controller().runBotArea(1);
    // The search must be seen first; otherwise a game that never left the title would pass as
    // well.
    waitForScene("search_scene");
    waitForScene("title_scene");
}

} // namespace
