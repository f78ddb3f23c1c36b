/*
 * Runs the real server as a separate process and talks to it over HTTP, so it covers what
 * in-process tests cannot: request parsing, start options, exit codes, restarts and the database
 * file. Each test gets a fresh server with one registered player. Requests are XML text sent under
 * an account, and answers are compared either by a short outline or after conversion to the
 * expected response type.
 */
#include "core/runtime/Url.h"
#include "model/Messages.h"
#include "realtime/Relay.h"
#include "support/model/GameData.h"
#include "support/model/Messages.h"
#include "support/server/ServerProcess.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>

namespace {

using namespace zr;
using support::answerOf;
using support::outline;
using support::ServerProcess;
using testing::HasSubstr;

class ServerProgram : public testing::Test {
protected:
    ServerProgram() { support::loadShippedData(); }

    IntrusivePtr<ModelUser> load(const ServerProcess::Account& account) const {
        return answerOf<ResponseUser>(server.ask(account, "<RequestUser/>"))->user;
    }

    ServerProcess server;
    // Must stay below the server, since members are initialised in order and registration needs a
    // running process. This player gets id 1, and the next one registered in a test gets 2, which
    // the literal ids in the requests rely on.
    ServerProcess::Account ann = server.registerPlayer();
};

TEST_F(ServerProgram, APlayerOpensOnlyWithItsOwnKeyWhichIsNotStored) {
    const auto bob = server.registerPlayer();
    EXPECT_EQ(load(bob)->id, bob.id);
    EXPECT_NEAR(server.ask(bob, "<RequestUser/>")->current_time, std::time(nullptr), 60);
    // The forgeries are another player's key, no key, an unknown id and no account at all. They
    // get the same message, so the answer does not tell which part was wrong.
    for (const ServerProcess::Account& forged :
         {ServerProcess::Account{ann.id, bob.key}, {ann.id, ""}, {99, ann.key}, {}})
        EXPECT_EQ(outline(server.ask(forged, "<RequestUser/>")), "Error: Wrong user id or key");
    EXPECT_EQ(outline(server.ask({}, "<RequestStatus/>")), "Response");

    // The server is stopped first so that the file is read only after it has finished writing.
    EXPECT_EQ(server.stop(SIGTERM), 0);
    std::ostringstream file;
    file << std::ifstream(server.databasePath()).rdbuf();
    // Finding a known hero name proves that the file holds readable player data; otherwise the
    // missing key below would prove nothing.
    EXPECT_THAT(file.str(), HasSubstr("hero_gregory"));
    EXPECT_EQ((file.str() + server.errors()).find(ann.key), std::string::npos);
}

TEST_F(ServerProgram, EveryServiceAnswersOverHttp) {
    const auto bob = server.registerPlayer();
    // Bob's friendship and invitation come first, so that the decline in the table has something
    // to answer. The table's order matters too: ann invites bob before she waits for his answer.
    server.ask(bob, "<RequestAddFriend friend_id='1'/>");
    server.ask(bob, "<RequestFriendlyBattle friend_id='1'/>");
    const std::pair<const char*, const char*> cases[] = {
        {"<RequestChangePlayerName name='Ann'/>", "ChangedPlayerName"},
        {"<RequestLinkFacebook facebook_id='a'/>", "LinkFacebook"},
        {"<RequestUserProfiles/>", "UserProfiles"},
        {"<RequestSearchUser/>", "SearchProfiles"},
        {"<RequestStatus/>", "Status"},
        {"<RequestAcceptFriendlyBattle friend_id='2' answer='decline'/>", "AcceptBattle"},
        {"<RequestFriendlyBattle friend_id='2'/>", "FriendlyBattle"},
        {"<RequestWaitAnswerFriendlyBattle friend_id='2'/>", "WaitFriendlyBattle"},
        {"<RequestOpponentUser opponent_id='2'/>", "Opponent"},
        {"<RequestMonitor code='matchmaking_start'/>", "Ok"},
        {"<RequestPurchaseNonInappProduct data='gold_small'/>", "ResourcesChanged"},
        {"<RequestAddGemsForRewardedVideo/>", "RewardedVideoResult"},
        {"<RequestAddChestForRewardedVideo/>", "RewardedVideoResult"},
    };
    for (const auto& [request, answer] : cases)
        EXPECT_THAT(outline(server.ask(ann, request)), HasSubstr(answer)) << request;
}

TEST_F(ServerProgram, WhatWasAnsweredSurvivesAKill) {
    // The name mixes XML entities, a quote, SQL comment marks and a non-Latin letter, so it must
    // pass through parsing, storage and loading unchanged.
    server.ask(ann, "<RequestChangePlayerName name='A&amp;B=\"; --Я'/>");
    server.ask(ann, "<RequestFinishBattle is_winner='true' area_index='1'/>");
    // Both answers have already arrived at this point, so what they confirmed must be found in the
    // database by the new process.
    server.restart();
    EXPECT_EQ(load(ann)->profile->name, "A&B=\"; --Я");
    EXPECT_EQ(load(ann)->get_rating(), 30);
}

TEST_F(ServerProgram, GarbageIsTurnedAwayAndServiceGoesOn) {
    // The bodies cover an absent or empty field, a broken escape, a field of another name, valid
    // XML of types that are not requests, and a proper request with an unknown hero.
    for (const char* body : {"", "request=", "request=%zz<", "other=1", "request=<ResponseOk/>", "request=<DataUnit/>",
                             "request=<RequestHeroSelect hero='nobody'/>"})
        EXPECT_EQ(server.post(body).status, 400) << body;
    EXPECT_EQ(server.post("--x--", "multipart/form-data; boundary=x").status, 400);
    // 5 << 20 is 5 MiB, which goes over the size limit and gets its own status.
    EXPECT_EQ(server.post(std::string(5 << 20, 'a')).status, 413);
    // In a form body the plus sign means a space, so it separates the tag name from its attribute.
    // An unrelated field in front is ignored.
    EXPECT_THAT(server.post("a=1&request=<RequestRegistration+version='0.1'/>").body,
                HasSubstr("ResponseUpdateVersion"));
    EXPECT_TRUE(load(ann)->initialized);
}

TEST_F(ServerProgram, ALongRecordingIsServedToOthersOfAboutTheSameRatingOnTheSameGround) {
    // Each command is 50 characters long, so the recording holds about 250,000 characters before
    // encoding, well beyond a usual request.
    constexpr std::size_t kCommands = 5000;
    std::string commands;
    for (std::size_t index = 0; index < kCommands; ++index)
        commands += "<CommandMoveUnit time='12.5' id='20001' to_x='1'/>";
    const auto request = [&commands](const std::string& ground) {
        return "<RequestSendScenario " + ground + "><player_commands type='GameplayCommandSequence'><commands>" +
               commands + "</commands></player_commands></RequestSendScenario>";
    };
    // An unknown side and an unknown variant. Sending them is not checked for an error, only that
    // nobody is served such a recording later.
    const std::string madeUp[] = {"area_index='1' side='up'", "area_index='1' area_variant='99' side='left'"};
    for (const std::string& ground : {std::string("area_index='1' side='left'"), madeUp[0], madeUp[1]})
        server.ask(ann, request(ground));

    const auto bob = server.registerPlayer();
    const auto recording = [&](const ServerProcess::Account& asker, const std::string& ground) {
        const auto scenario = answerOf<ResponseScenario>(server.ask(asker, "<RequestScenario " + ground + "/>"));
        // An opponent and a battle id are expected even where no recording fits; the count of 0
        // then means that no recorded sequence came along.
        EXPECT_TRUE(scenario->opponent && !scenario->battle_unical_id.empty());
        const auto sequence = dynamic_pointer_cast<GameplayCommandSequence>(scenario->ai_commands);
        return sequence ? sequence->commands.size() : 0;
    };
    EXPECT_EQ(recording(bob, "area_index='1' side='left'"), kCommands);
    // Each of these changes one thing from the request that succeeds: the side, the variant, or
    // the asker, since ann must not get her own recording.
    EXPECT_EQ(recording(bob, "area_index='1' side='right'"), 0u);
    EXPECT_EQ(recording(bob, "area_index='1' area_variant='1' side='left'"), 0u);
    EXPECT_EQ(recording(ann, "area_index='1' side='left'"), 0u);
    for (const std::string& ground : madeUp)
        EXPECT_EQ(recording(bob, ground), 0u);

    // Both players start with equal ratings, so a gap of 101 is enough to put ann's recording out
    // of bob's reach.
    server.ask(ann, "<RequestCheatAddRating count='101'/>");
    EXPECT_EQ(recording(bob, "area_index='1' side='left'"), 0u);
}

TEST_F(ServerProgram, OnlyTheOptionsGiveCheatsAndRooms) {
    EXPECT_EQ(outline(server.ask(ann, "<RequestCheatSendLog log='x'/>")), "Ok");
    // The relay is given the number of the server's HTTP port. Its failure to start shows that the
    // server already occupies the same number for UDP.
    EXPECT_FALSE(realtime::Relay::start({"127.0.0.1", server.port()})) << "the rooms hold the UDP port";
    server.stop(SIGTERM);

    // These options replace the defaults, and the same database lets ann's account work again. The
    // refusal therefore comes from the missing option, not from a wrong key.
    const ServerProcess strict({"--db", server.databasePath()});
    EXPECT_EQ(outline(strict.ask(ann, "<RequestCheatAddRating count='5'/>")), "Error: ");
    EXPECT_EQ(outline(strict.ask(ann, "<RequestCheatSendLog log='x'/>")), "Error: ");
}

TEST_F(ServerProgram, SaysPlainlyWhyItCannotStart) {
    const support::TempFolder folder;
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--listen", "127.0.0.1:" + std::to_string(server.port())}, "the port is taken"},
        {{"--db", folder.write("notes.txt", std::string(1000, 'x'))}, "cannot use the database"},
        {{"--db", folder.path() + "no/folder.db"}, "cannot use the database"},
        {{"--listen"}, "Usage:"},
    };
    for (const auto& [options, reason] : cases) {
        ServerProcess failed(options);
        // Port 0 marks a server that never came up. The exit status must be above zero and the
        // reason must be in the error output.
        EXPECT_EQ(failed.port(), 0);
        EXPECT_GT(failed.stop(0), 0);
        EXPECT_THAT(failed.errors(), HasSubstr(reason));
    }
}

} // namespace
