/*
 * Runs two room clients against a live relay on the loopback address. The test services both
 * clients in turn and waits until the notes of one have grown to an expected length, so the order
 * of the steps rests on what was reported and not on time. At the end the notes are compared as
 * whole lists, which also catches a report too many.
 */
#include "realtime/RoomClient.h"
#include "realtime/Relay.h"

#include <gmock/gmock.h>

#include <functional>
#include <thread>

using namespace realtime;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

/// Writes down every report of its client in a few words.
struct Notes final : RoomListener {
    // Debug lines and room list updates stay out of the notes, so they cannot upset the lengths
    // that hears() waits for.
    void onDebug(int, const std::string&) override {}
    void onAvailableRegions(const std::vector<std::string>&) override { heard.emplace_back("regions"); }
    void onConnectResult(Error error) override { heard.push_back(error == Error::None ? "lobby" : "refused"); }
    void onConnectionError(Error) override { heard.emplace_back("no relay"); }
    void onDisconnected() override { heard.emplace_back("disconnected"); }
    void onRoomListUpdate() override {}
    void onCreateRoomResult(const JoinResult& result) override { note("created", result); }
    void onJoinRandomResult(const JoinResult& result) override { note("joined", result); }
    void onRejoinResult(const JoinResult& result) override { note("rejoined", result); }
    void onPlayerJoined(int) override { heard.emplace_back("other joined"); }
    void onPlayerLeft(int) override { heard.emplace_back("other left"); }
    void onEvent(int, int code, const Payload&) override { heard.push_back("event " + std::to_string(code)); }

    // A failure loses the word for its kind: an unsuccessful search and a refused creation both
    // read "no seat", while a success reads, for example, "created 1".
    void note(const std::string& what, const JoinResult& result) {
        heard.push_back(result.error == Error::None ? what + " " + std::to_string(result.playerNumber) : "no seat");
    }

    std::vector<std::string> heard;
};

class RoomClientTest : public testing::Test {
protected:
    // Gives up quietly after ten seconds and leaves it to the caller's checks to fail. Both
    // clients are serviced, whichever is awaited, since one may be waiting for what the other
    // sends.
    void pumpUntil(const std::function<bool()>& condition) {
        for (const auto end = Clock::now() + 10s; !condition() && Clock::now() < end;) {
            first.service();
            second.service();
            std::this_thread::sleep_for(2ms);
        }
    }
    // The count is a total since the start, not a number of new reports, so it rises from call to
    // call for the same notes.
    void hears(const Notes& notes, std::size_t count) {
        pumpUntil([&] { return notes.heard.size() >= count; });
    }

    // Port 0 lets the system choose a free one. The order of these members matters: the settings
    // need the relay's port, and the clients, declared last, are destroyed before the notes that
    // they write to.
    std::unique_ptr<Relay> relay = Relay::start({"127.0.0.1", 0});
    RoomClient::Settings settings{{"127.0.0.1", relay->port()}, "app", "1"};
    RoomOptions area{{{"area", "3"}}, {"area"}, 30'000};
    Notes firstNotes, secondNotes;
    RoomClient first{firstNotes, settings}, second{secondNotes, settings};
};

TEST_F(RoomClientTest, TwoSearchesThatMissEachOtherAndBothCreateMeetInOneRoom) {
    ASSERT_TRUE(first.connect("1") && second.connect("2"));
    hears(firstNotes, 1);
    hears(secondNotes, 1);
    first.joinRandomRoom(area.properties);
    second.joinRandomRoom(area.properties);
    // Both searches have to come back empty before either client creates, or the second could
    // simply join the first's room.
    hears(firstNotes, 2);
    hears(secondNotes, 2);
    first.createRoom(area);
    // Waiting here settles who is the creator before the second asks.
    hears(firstNotes, 3);
    second.createRoom(area);
    hears(secondNotes, 3);
    hears(firstNotes, 4);
    second.raiseEvent(5, {}, true);
    hears(firstNotes, 5);

    // The second is told it joined, so that only the first takes the creator's part.
    EXPECT_THAT(firstNotes.heard, ElementsAre("lobby", "no seat", "created 1", "other joined", "event 5"));
    EXPECT_THAT(secondNotes.heard, ElementsAre("lobby", "no seat", "joined 2"));
    EXPECT_TRUE(first.isInRoom() && second.isInRoom());
}

} // namespace
