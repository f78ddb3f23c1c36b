/*
 * Tests the room keeper without sockets. The fixture is the keeper's own outbox: it hands in
 * encoded frames as if they came from numbered connections, and writes down in a few words what
 * the keeper sends to each. Time is moved by advanceTo(), so a seat's expiry needs no waiting.
 * Tests that need a full room start with meet(), which seats connections 1 and 2.
 */
#include "realtime/RoomKeeper.h"

#include <gmock/gmock.h>

using namespace realtime;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class RoomKeeperTest : public testing::Test, public RoomKeeper::Outbox {
protected:
    void send(ConnectionId to, RelayFrame message, bool) override {
        // A player number of 0 is a refusal. The token and the created flag are overwritten even
        // then, so read them before the same connection is refused. Frames of kinds not named here
        // go unnoted.
        if (const auto* seated = std::get_if<frame::Seated>(&message)) {
            tokens[to] = seated->token;
            created[to] = seated->created;
            told[to].push_back(seated->playerNumber ? "seat " + std::to_string(seated->playerNumber) : "refused");
        } else if (std::holds_alternative<frame::PlayerJoined>(message)) {
            told[to].emplace_back("joined");
        } else if (std::holds_alternative<frame::PlayerLeft>(message)) {
            told[to].emplace_back("left");
        } else if (const auto* event = std::get_if<frame::Event>(&message)) {
            told[to].push_back(event->payload);
        }
    }
    void drop(ConnectionId connection) override { told[connection].emplace_back("dropped"); }

    void say(ConnectionId from, ClientFrame message) { rooms.onFrame(from, encode(std::move(message))); }
    // Greets first, because a connection that sends anything else before its Hello is dropped.
    // Connections that have already greeted go on with say().
    void arrive(ConnectionId who, ClientFrame request, const std::string& version = "1") {
        say(who, frame::Hello{"app", version, "name"});
        say(who, std::move(request));
    }
    void create(ConnectionId who, const std::string& area) {
        arrive(who, frame::CreateRoom{{{{"area", area}}, {"area"}, 30'000}});
    }
    void join(ConnectionId who, const std::string& area) { arrive(who, frame::JoinRandom{{{"area", area}}}); }
    void meet() {
        create(1, "3");
        join(2, "3");
        // Only the notes are forgotten; the tokens have to survive for the tests that rejoin.
        told.clear();
    }

    RoomKeeper rooms{*this};
    std::map<ConnectionId, std::vector<std::string>> told;
    std::map<ConnectionId, std::string> tokens;
    std::map<ConnectionId, bool> created;
};

TEST_F(RoomKeeperTest, ASearchFindsARoomOfItsVersionAndProperties) {
    create(1, "2");
    create(2, "3");
    // The same area as the second room but another version, so 4 has to land here and 5 with
    // connection 2. The room of area 2 stays alone.
    arrive(3, frame::CreateRoom{{{{"area", "3"}}, {"area"}, 30'000}}, "other version");
    arrive(4, frame::JoinRandom{{{"area", "3"}}}, "other version");
    join(5, "3");
    EXPECT_THAT(told[1], ElementsAre("seat 1"));
    EXPECT_THAT(told[2], ElementsAre("seat 1", "joined"));
    EXPECT_THAT(told[3], ElementsAre("seat 1", "joined"));
    EXPECT_THAT(told[4], ElementsAre("seat 2"));
    EXPECT_THAT(told[5], ElementsAre("seat 2"));
    EXPECT_TRUE(created[2] && created[3]);
    EXPECT_FALSE(created[5]);
}

TEST_F(RoomKeeperTest, TwoSearchesThatMissEachOtherAndBothCreateShareOneRoom) {
    join(1, "3");
    join(2, "3");
    say(1, frame::CreateRoom{{{{"area", "3"}}, {"area"}, 30'000}});
    // By now the first one's room is open, so this request to create ends as a join: seat 2, with
    // created false.
    say(2, frame::CreateRoom{{{{"area", "3"}}, {"area"}, 30'000}});
    // The event reaches only the other player; the sender's own notes do not show it.
    say(2, frame::Raise{5, true, "hello"});
    join(3, "3");
    EXPECT_THAT(told[1], ElementsAre("refused", "seat 1", "joined", "hello"));
    EXPECT_THAT(told[2], ElementsAre("refused", "seat 2"));
    EXPECT_TRUE(created[1]);
    EXPECT_FALSE(created[2]);
    // The room is full, and a third search makes a room of its own.
    EXPECT_THAT(told[3], ElementsAre("refused"));
    say(3, frame::CreateRoom{{{{"area", "3"}}, {"area"}, 30'000}});
    EXPECT_THAT(told[3], ElementsAre("refused", "seat 1"));
    EXPECT_TRUE(created[3]);
}

TEST_F(RoomKeeperTest, ARoomThatWasFullIsNeverOfferedAgain) {
    meet();
    say(2, frame::Raise{9, true, "bye"});
    // Leaving gives the seat up at once: the loss that follows adds no second "left", and the
    // token is worth nothing afterwards.
    say(2, frame::Leave{});
    rooms.onLost(2);
    // One seat is free again, yet the search is refused, since the room has been full once.
    join(3, "3");
    arrive(4, frame::Rejoin{tokens[2]});
    EXPECT_THAT(told[1], ElementsAre("bye", "left"));
    EXPECT_THAT(told[2], IsEmpty());
    EXPECT_THAT(told[3], ElementsAre("refused"));
    EXPECT_THAT(told[4], ElementsAre("refused"));
}

TEST_F(RoomKeeperTest, ADroppedSeatIsHeldForItsTokenUntilItsTimeRunsOut) {
    meet();
    rooms.onLost(1);
    // Events are not kept for an absent player: whoever returns to seat 1 hears of the seat alone.
    say(2, frame::Raise{5, true, "unheard"});
    rooms.advanceTo(Clock::time_point(29s));
    // The right length is not enough: a wrong token is refused while the seat is still being held.
    arrive(3, frame::Rejoin{std::string(tokens[1].size(), 'x')});
    arrive(4, frame::Rejoin{tokens[1]});
    EXPECT_THAT(told[3], ElementsAre("refused"));
    EXPECT_THAT(told[4], ElementsAre("seat 1"));

    rooms.onLost(4);
    // The second loss came at 29 s and the room holds a seat for 30'000 ms, so the time is up at
    // 59 s exactly: the limit itself is already too late.
    rooms.advanceTo(Clock::time_point(59s));
    arrive(5, frame::Rejoin{tokens[1]});
    arrive(6, frame::Rejoin{""});
    EXPECT_THAT(told[5], ElementsAre("refused"));
    EXPECT_THAT(told[6], ElementsAre("refused"));
    // Lost, regained and lost again; the expiry of the seat adds no further word.
    EXPECT_THAT(told[2], ElementsAre("left", "joined", "left"));
}

TEST_F(RoomKeeperTest, ARejoinCutsALinkThatStillLooksAlive) {
    meet();
    // No loss of connection 2 was reported before this. The keeper drops the old connection
    // itself, and the partner hears "left" and then "joined".
    arrive(3, frame::Rejoin{tokens[2]});
    EXPECT_THAT(told[1], ElementsAre("left", "joined"));
    EXPECT_THAT(told[2], ElementsAre("dropped"));
}

TEST_F(RoomKeeperTest, APlayerWhoComesBackToAnEmptyRoomLearnsIt) {
    meet();
    rooms.onLost(1);
    rooms.onLost(2);
    // The first was already gone when the second was lost, so it learns of that only now, after
    // its seat. The "joined" comes with the second's return.
    arrive(3, frame::Rejoin{tokens[1]});
    arrive(4, frame::Rejoin{tokens[2]});
    EXPECT_THAT(told[3], ElementsAre("seat 1", "left", "joined"));
    EXPECT_THAT(told[4], ElementsAre("seat 2"));
}

TEST_F(RoomKeeperTest, AMalformedOrUngreetedFrameEndsOnlyItsOwnConnection) {
    meet();
    // Two ways to be dropped: bytes that cannot be decoded, and a sound frame without a greeting
    // before it. The room of 1 and 2 carries on.
    rooms.onFrame(7, "garbage");
    say(8, frame::Leave{});
    say(1, frame::Raise{5, true, "still here"});
    EXPECT_THAT(told[7], ElementsAre("dropped"));
    EXPECT_THAT(told[8], ElementsAre("dropped"));
    EXPECT_THAT(told[2], ElementsAre("still here"));
}

} // namespace
