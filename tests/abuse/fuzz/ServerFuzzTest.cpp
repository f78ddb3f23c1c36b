/*
 * Fuzzes the two server sides without a network. The first test sends spoilt requests to a sample
 * game server and, after each, asks for the player to see that no balance has sunk below its
 * floor. The second feeds spoilt frames to a RoomKeeper from a handful of players who drop out and
 * come back, while an outbox checks what the keeper sends.
 */
#include "abuse/fuzz/Fuzz.h"
#include "abuse/fuzz/SampleServer.h"
#include "model/Messages.h"
#include "model/framework/Factory.h"
#include "model/player/ModelUser.h"
#include "realtime/RoomKeeper.h"
#include "support/model/GameData.h"
#include "support/model/Messages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace realtime;

TEST(FuzzRequests, NoneFailsTheServerOrSpoilsThePlayer) {
    support::loadShippedData();
    abuse::SampleServer server;
    // The balance seen after the previous request; a resource not seen yet counts as 0.
    std::map<zr::Resource, int> before;
    abuse::fuzz(abuse::SampleServer::requests(), 600, [&](const std::string& request) {
        // A refusal is fine here; only the status for a failure inside the server is a find.
        EXPECT_NE(server.ask(request).status, server::GameServer::kFailed);
        const auto answer = support::answerOf<zr::ResponseUser>(createCommand(server.ask("<RequestUser/>").body));
        for (const auto& [currency, amount] : answer->user->system_resources->resources) {
            // A developer may cheat a balance below zero.
            const int floor = std::min(0, std::exchange(before[currency], amount));
            // The floor is 0, or the previous balance if that was already negative. After 50, a
            // balance of 20 passes and -1 does not; after -30, -30 still passes and -31 does not.
            // exchange has already stored the new amount for the next round.
            EXPECT_TRUE(amount >= floor || request.find("RequestCheatAddResource") != std::string::npos)
                << currency.str();
        }
    });
}

class CheckingOutbox final : public RoomKeeper::Outbox {
public:
    void send(ConnectionId, RelayFrame frame, bool) override {
        // Whatever the keeper sends must survive encoding and decoding, even when it carries
        // content from a spoilt frame.
        EXPECT_TRUE(decode<RelayFrame>(encode(frame)));
        // Remembers the newest token that is not empty, for the Rejoin frames that the test sends.
        if (const auto* seated = std::get_if<frame::Seated>(&frame); seated && !seated->token.empty())
            latestToken = seated->token;
    }
    void drop(ConnectionId) override {}

    std::string latestToken;
};

// Mixes frames for both directions with a bare payload, so the keeper also gets well-formed bytes
// of the wrong kind.
abuse::Corpus sampleFrames() {
    Table table, inner;
    inner.setShort(std::int16_t{3}, 40);
    table.setTable("h", inner);
    table.setFloat("t", 1.5f);
    const Properties area{{"area", "1"}};
    return {encode<ClientFrame>(frame::Hello{"app", "1", "name"}),
            encode<ClientFrame>(frame::JoinRandom{area}),
            encode<ClientFrame>(frame::CreateRoom{{area, {"area"}, 3000}}),
            encode<ClientFrame>(frame::Rejoin{"token"}),
            encode<ClientFrame>(frame::CloseRoom{}),
            encode<ClientFrame>(frame::Leave{}),
            encode<ClientFrame>(frame::Raise{6, false, encode<Payload>(table)}),
            encode<RelayFrame>(frame::Welcome{{"eu"}, {2, {{1, 2}}}}),
            encode<RelayFrame>(frame::Seated{Error::None, 1, "token", area}),
            encode<RelayFrame>(frame::Event{1, 5, encode<Payload>(std::string("<a/>"))}),
            encode<Payload>(table)};
}

TEST(FuzzRelay, SurvivesAnyFrameFromPlayersWhoComeAndGo) {
    constexpr std::size_t kPlayers = 5;
    CheckingOutbox outbox;
    RoomKeeper keeper(outbox);
    abuse::Dice dice;
    Clock::time_point now;
    // The counter lives inside the lambda, so a connection number is not used twice: the first
    // players get 1 to 5, the next one 6.
    auto newPlayer = [&, next = ConnectionId{1}]() mutable {
        keeper.onFrame(next, encode<ClientFrame>(frame::Hello{"app", "1", "name"}));
        return next++;
    };
    std::array<ConnectionId, kPlayers> players{};
    // Passed by reference because generate would otherwise advance a copy, and the next player
    // would get number 1 again.
    std::ranges::generate(players, std::ref(newPlayer));

    abuse::fuzz(sampleFrames(), 5000, [&](const std::string& bytes) {
        // These results are dropped, since decoding only has to get through any bytes without a
        // crash.
        decode<RelayFrame>(bytes);
        decode<Payload>(bytes);
        // A reference, so that a replacement below takes over the slot in the array.
        ConnectionId& player = players[dice.below(kPlayers)];
        keeper.onFrame(player, bytes);
        // A player is lost after bytes that are no client frame, and sometimes after good ones.
        // The successor says Hello first and may then try to take a seat back with the latest
        // token.
        if (!decode<ClientFrame>(bytes) || dice.oneIn(20)) {
            keeper.onLost(player);
            player = newPlayer();
            if (dice.oneIn(2))
                keeper.onFrame(player, encode<ClientFrame>(frame::Rejoin{outbox.latestToken}));
        }
        // Each input moves time on by 200 ms, so 25 inputs make 5 seconds pass for the keeper
        // without any waiting.
        keeper.advanceTo(now += std::chrono::milliseconds(200));
    });
}

} // namespace
