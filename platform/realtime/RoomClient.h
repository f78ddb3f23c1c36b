#pragma once

#include "realtime/Endpoint.h"
#include "realtime/Frames.h"
#include "realtime/RoomListener.h"

#include <deque>
#include <functional>

namespace realtime {

/// One player's link to the relay. Requests only queue; `service()` sends them and reports what has arrived, in order.
/// A callback may make requests or throw, but must not destroy the client.
class RoomClient {
public:
    struct Settings {
        Address relay;
        std::string appId;
        std::string version;
        bool choosesRegion = false;
        Timeouts timeouts = {};
    };

    RoomClient(RoomListener& listener, Settings settings) : _listener(listener), _settings(std::move(settings)) {}
    RoomClient(const RoomClient&) = delete;
    RoomClient& operator=(const RoomClient&) = delete;
    ~RoomClient();

    /// False when it cannot start: it is connected already, or the relay's host is unknown.
    bool connect(const std::string& userName);
    void selectRegion(const std::string& region);
    /// Keeps trying to take the held seat again, for `Timeouts::rejoin`. False without a seat, or while connected.
    bool reconnectAndRejoin();

    void joinRandomRoom(Properties properties);
    void createRoom(RoomOptions options);
    /// Nobody can join or see the room any more.
    void closeRoom();
    /// Gives the seat up for good.
    void leaveRoom();
    /// To the other player. Does nothing outside a room.
    void raiseEvent(std::uint8_t code, Payload payload, bool reliable);

    void service();

    bool isInRoom() const { return _state == State::InRoom; }
    const std::vector<RoomSummary>& rooms() const { return _lobby.rooms; }
    int playersOnline() const { return static_cast<int>(_lobby.playersOnline); }

private:
    enum class State { Offline, Connecting, ChoosingRegion, InLobby, Joining, Creating, InRoom, Rejoining };

    void send(ClientFrame frame, bool reliable = true);
    void requestSeat(State pending, ClientFrame request);
    void reportSeat(State request, const JoinResult& result);

    void onLinkUp(ConnectionId connection);
    void onLinkLost();
    void onFrame(std::string_view bytes);
    void handle(const frame::Welcome& welcome);
    void handle(const frame::Lobby& lobby);
    void handle(const frame::Seated& answer);
    void handle(const frame::PlayerJoined& joined);
    void handle(const frame::PlayerLeft& left);
    void handle(const frame::Event& event);

    RoomListener& _listener;
    Settings _settings;
    std::string _userName;
    State _state = State::Offline;
    std::unique_ptr<Endpoint> _link;
    ConnectionId _connection = 0;
    std::vector<std::string> _regions;
    frame::Lobby _lobby;
    /// Proves to the relay which seat is ours; empty without one.
    std::string _seatToken;
    Clock::time_point _rejoinDeadline;
    /// Outcomes known without asking the relay, waiting for the next `service()`.
    std::deque<std::function<void()>> _deferred;
};

} // namespace realtime
