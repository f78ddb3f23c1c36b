/*
 * Runs real-time clients against a real relay on the local machine, some of them through a link
 * that can be cut, delayed or made lossy. Each player notes what its client tells it, and the
 * tests compare those notes in order. Nothing moves by itself on the client side: the fixture
 * services all the players in turn on the test's own thread until a condition holds or time runs
 * out. Players arrive one after another, each waiting for its first news, which decides who
 * creates a room and who joins it.
 */
#include "app/client/realtime/RealTimeLogic.h"
#include "core/device/AppHelper.h"
#include "core/runtime/AppArguments.h"
#include "model/battle/RoomMessages.h"
#include "realtime/Relay.h"
#include "support/realtime/FaultyLink.h"
#include "support/toolkit/ToolkitTest.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// A client that finds a room or else creates one, as a search does, and writes down what it is told.
struct Player {
    Player(std::uint16_t port, int area, int friendId) {
        const std::string address = "127.0.0.1:" + std::to_string(port);
        // The address is shared by the whole process, so it is set anew just before this player's
        // client is built. That is how one player can go straight to the relay while another goes
        // through a faulty link.
        AppArguments::inst.parse(3, std::array{"", "-rooms", address.c_str()}.data());
        logic = std::make_unique<zr::RealTimeLogic>("app", "1", 1, area, friendId);
        // Makes an observer that ignores its arguments and adds a fixed word. It captures this
        // player's address, so a player must not move once it is built.
        const auto notes = [this](const char* news) { return [this, news](auto&&...) { heard.emplace_back(news); }; };
        logic->observerConnected.add(this, [this] { logic->findRoom(); });
        // Finding no room is reported as a join error, and it leads to creating one. The first to
        // arrive therefore hears "created" and then "in room", while the one who finds that room
        // hears only "in room".
        logic->observerJoinError.add(this, [this](int, const std::string&) { logic->createRoom(); });
        logic->observerConnectionError.add(this, notes("no rooms"));
        logic->observerDisconnected.add(this, notes("disconnected"));
        logic->observerRoomCreated.add(this, notes("created"));
        logic->observerJoinedRoom.add(this, notes("in room"));
        logic->observerOpponentJoined.add(this, notes("joined"));
        logic->observerOpponentLeft.add(this, notes("left"));
        logic->observerCustomEvent.add(
            this, [this](int code, const std::string& text) { heard.push_back(std::to_string(code) + text); });
        logic->observerSyncEvent.add(this, [this](const realtime::Table& table) { state = table; });
        // Comes last so that no news can arrive before its observer is in place.
        logic->connect();
    }

    std::unique_ptr<zr::RealTimeLogic> logic;
    std::vector<std::string> heard;
    realtime::Table state;
};

class RealTimeLogicTest : public support::ToolkitTest {
protected:
    // The timeouts are static and would otherwise stay shortened for the tests that follow.
    ~RealTimeLogicTest() override { zr::RealTimeLogic::timeouts = {}; }

    Player& arrive(std::uint16_t port, int area = 3, int friendId = -1) {
        Player& player = players.emplace_back(port, area, friendId);
        // Waits until the player has heard something. Otherwise two players could both search
        // before either room existed, and each would create its own.
        hears(player, 1);
        return player;
    }

    // Gives up after 30 seconds without failing by itself, so the caller's own expectation has to
    // report the outcome. A player whose client a test has already destroyed is skipped.
    void pumpUntil(const std::function<bool()>& condition) {
        for (const auto end = realtime::Clock::now() + 30s; !condition() && realtime::Clock::now() < end;) {
            for (Player& player : players) {
                if (player.logic)
                    player.logic->service();
            }
            std::this_thread::sleep_for(2ms);
        }
    }

    /// Everything since the last call, once it is at least that much.
    std::vector<std::string> news(Player& player, std::size_t count) {
        hears(player, count);
        return std::exchange(player.heard, {});
    }
    void hears(const Player& player, std::size_t count) {
        pumpUntil([&] { return player.heard.size() >= count; });
    }

    // Port 0 lets the system pick a free one, which is why the tests ask the relay for its port.
    // Being declared before the players, the relay outlives them.
    std::unique_ptr<realtime::Relay> relay = realtime::Relay::start({"127.0.0.1", 0});
    // A list keeps its elements in place, so the references that tests hold and the pointers
    // inside the observers stay valid as more players arrive.
    std::list<Player> players;
};

TEST_F(RealTimeLogicTest, TwoPlayersMeetAndExchangeTextsAndTablesUntilOneLeaves) {
    Player& first = arrive(relay->port());
    Player& second = arrive(relay->port());
    EXPECT_THAT(news(first, 3), ElementsAre("created", "in room", "joined"));
    EXPECT_THAT(news(second, 1), ElementsAre("in room"));

    realtime::Table state;
    state.setFloat("area_time", 2.5f);
    second.logic->sendCustom(zr::PhotonEvent::SYNC, state);
    pumpUntil([&] { return first.state == state; });
    EXPECT_EQ(first.state, state);

    const auto wait = make_intrusive<zr::WaitOpponent>();
    wait->user_id = 7;
    second.logic->sendCustom(zr::PhotonEvent::WAIT, wait);
    second.logic->sendCustom(zr::PhotonEvent::LEAVE, nullptr);
    // The room is left and the client destroyed right after sending, yet both events must still
    // reach the other player, ahead of "left". A message is noted as its code followed by its
    // text, so one without a message is just "9".
    second.logic->destroyRoom();
    second.logic.reset();
    EXPECT_THAT(news(first, 3), ElementsAre("1<WaitOpponent user_id=\"7\"/>", "9", "left"));
}

TEST_F(RealTimeLogicTest, FriendsMeetByBothIdsWhicheverAsks) {
    AppHelper::setUserId(812);
    // Player 812 waits for 57. The next search, also by 812 but for 58, must not land in that room
    // and creates another; then 57 asks for 812 and joins the first.
    arrive(relay->port(), -1, 57);
    EXPECT_THAT(news(arrive(relay->port(), -1, 58), 2), ElementsAre("created", "in room"));
    AppHelper::setUserId(57);
    EXPECT_THAT(news(arrive(relay->port(), -1, 812), 1), ElementsAre("in room"));
}

TEST_F(RealTimeLogicTest, ALostPlayerRejoinsBySelfAndNobodyElseGetsTheSeat) {
    Player& first = arrive(relay->port());
    zr::RealTimeLogic::timeouts.silence = 2500ms;
    support::FaultyLink link(relay->port());
    // Only this player goes through the link, so the cut leaves the first one connected.
    Player& second = arrive(link.port());
    news(first, 3);
    news(second, 1);

    link.cut();
    EXPECT_THAT(news(second, 1), ElementsAre("disconnected"));
    // A newcomer searching while the seat is empty has to create a room, which shows that the seat
    // is being held for the lost player.
    EXPECT_THAT(news(arrive(relay->port()), 2), ElementsAre("created", "in room"));
    link.mend();
    EXPECT_THAT(news(second, 1), ElementsAre("in room"));
    // An attempt that began during the cut may itself time out, and then the pair comes twice.
    auto heard = news(first, 2);
    heard.resize(2);
    EXPECT_THAT(heard, ElementsAre("left", "joined"));
}

TEST_F(RealTimeLogicTest, ReliableEventsKeepTheirOrderOverABadLinkWhileAStrangerSendsGarbage) {
    support::FaultyLink link(relay->port());
    Player& first = arrive(relay->port());
    Player& second = arrive(link.port());
    news(first, 3);
    // The link turns bad only after both are in the room, so the meeting itself does not depend on
    // luck.
    link.setDelay(50ms);
    link.setLossPercent(20);

    const auto stranger = realtime::Endpoint::connect({"127.0.0.1", relay->port()}, {});
    const auto connected = stranger->poll(5s);
    ASSERT_TRUE(connected);
    stranger->send(connected->connection, "garbage", true);
    std::optional<realtime::Endpoint::Event> end;
    // The condition also stores the event it finds. The relay is expected to drop the stranger,
    // and the exchange below shows that the others' room carries on.
    pumpUntil([&] { return (end = stranger->poll()).has_value(); });
    EXPECT_EQ(end.value().kind, realtime::Endpoint::Event::Kind::Lost);

    std::vector<std::string> sent;
    // Fifty events with distinct codes, 10 to 59, and no message. Comparing the whole list catches
    // a loss, a repeat or a swap alike.
    for (int code = 10; code < 60; ++code) {
        second.logic->sendCustom(code, nullptr);
        second.logic->service();
        sent.push_back(std::to_string(code));
    }
    EXPECT_EQ(news(first, sent.size()), sent);
}

TEST_F(RealTimeLogicTest, WithoutRoomsItReportsAnErrorAndNoDisconnection) {
    support::FaultyLink nowhere(relay->port());
    nowhere.cut();
    Player& player = arrive(nowhere.port());
    // Sending with no connection must be harmless and must not add "disconnected" to the notes,
    // since there was never a connection to lose.
    player.logic->sendCustom(zr::PhotonEvent::TO_BATTLE, nullptr);
    player.logic->service();
    EXPECT_THAT(player.heard, ElementsAre("no rooms"));
    EXPECT_FALSE(director().isRealTime());
}

} // namespace
