/*
 * Drives one player's link as a state machine, from offline through the lobby and a pending seat
 * request into a room. Requests check the state, move it on and hand a frame to the link.
 * `service()` takes link events one at a time, and a frame goes through `onFrame` to the `handle`
 * overload for its type, which updates the state before it calls the listener. The seat token
 * outlives a lost link, and a rejoin presents it.
 */
#include "realtime/RoomClient.h"

#include <algorithm>
#include <utility>

namespace realtime {

namespace {

constexpr int kWarningLevel = 2;

} // namespace

RoomClient::~RoomClient() {
    Endpoint::closeGently(std::move(_link));
}

bool RoomClient::connect(const std::string& userName) {
    if (_state != State::Offline)
        return false;
    _userName = userName;
    _link = Endpoint::connect(_settings.relay, _settings.timeouts);
    // Without a link the state stays Offline, so the caller may try again.
    if (_link)
        _state = State::Connecting;
    return _link != nullptr;
}

void RoomClient::selectRegion(const std::string& region) {
    if (_state != State::ChoosingRegion)
        return;
    // Checked against the list from the welcome, with nothing sent to the relay. An unknown region
    // gives up the link, and the player must connect again.
    const bool known = std::ranges::count(_regions, region) > 0;
    _state = known ? State::InLobby : State::Offline;
    if (!known)
        _link.reset();
    _deferred.emplace_back([this, known] { _listener.onConnectResult(known ? Error::None : Error::UnknownRegion); });
}

bool RoomClient::reconnectAndRejoin() {
    if (_state != State::Offline || _seatToken.empty())
        return false;
    _state = State::Rejoining;
    _rejoinDeadline = Clock::now() + _settings.timeouts.rejoin;
    // A null link is no failure yet: `service()` finds Rejoining without a link and tries again
    // until the deadline.
    _link = Endpoint::connect(_settings.relay, _settings.timeouts);
    return true;
}

void RoomClient::joinRandomRoom(Properties properties) {
    requestSeat(State::Joining, frame::JoinRandom{std::move(properties)});
}

void RoomClient::createRoom(RoomOptions options) {
    requestSeat(State::Creating, frame::CreateRoom{std::move(options)});
}

void RoomClient::closeRoom() {
    if (isInRoom())
        send(frame::CloseRoom{});
}

void RoomClient::leaveRoom() {
    if (!isInRoom())
        return;
    send(frame::Leave{});
    // Without the token `reconnectAndRejoin()` refuses to start. The state changes without waiting
    // for an answer, and room events that still arrive in the lobby are ignored.
    _seatToken.clear();
    _state = State::InLobby;
}

void RoomClient::raiseEvent(std::uint8_t code, Payload payload, bool reliable) {
    if (isInRoom())
        send(frame::Raise{code, reliable, encode(std::move(payload))}, reliable);
}

void RoomClient::service() {
    if (_state == State::Rejoining && !_link)
        onLinkLost();
    for (;;) {
        if (!_deferred.empty()) {
            // Taken off the queue before the call, because the callback may queue more outcomes or
            // throw, and a throw must not make it run twice.
            const auto report = std::move(_deferred.front());
            _deferred.pop_front();
            report();
            continue;
        }
        // The link is looked at afresh on each turn, since handling the last event may have reset
        // or replaced it.
        const auto event = _link ? _link->poll() : std::nullopt;
        if (!event)
            return;
        if (event->kind == Endpoint::Event::Kind::Connected)
            onLinkUp(event->connection);
        else if (event->kind == Endpoint::Event::Kind::Frame)
            onFrame(event->frame);
        else
            onLinkLost();
    }
}

void RoomClient::send(ClientFrame frame, bool reliable) {
    _link->send(_connection, encode(std::move(frame)), reliable);
}

// The pending state blocks a second request. If `joinRandomRoom()` is called twice in a row, the
// first is sent and the second queues a NotInLobby result, which leaves the first one waiting for
// its answer.
void RoomClient::requestSeat(State pending, ClientFrame request) {
    if (_state == State::InLobby) {
        _state = pending;
        send(std::move(request));
    } else {
        _deferred.emplace_back([this, pending] { reportSeat(pending, {Error::NotInLobby, -1, {}}); });
    }
}

void RoomClient::reportSeat(State request, const JoinResult& result) {
    if (request == State::Creating)
        _listener.onCreateRoomResult(result);
    else if (request == State::Joining)
        _listener.onJoinRandomResult(result);
    else
        _listener.onRejoinResult(result);
}

void RoomClient::onLinkUp(ConnectionId connection) {
    _connection = connection;
    // The greeting must come first, because the relay drops a connection that opens with any other
    // frame. A rejoin follows at once, without waiting for the welcome.
    send(frame::Hello{_settings.appId, _settings.version, _userName});
    if (_state == State::Rejoining)
        send(frame::Rejoin{_seatToken});
}

void RoomClient::onLinkLost() {
    _link.reset();
    if (_state == State::Rejoining && Clock::now() < _rejoinDeadline) {
        _link = Endpoint::connect(_settings.relay, _settings.timeouts);
        return;
    }
    // Offline is set before the listener hears of it, so the callback can already call `connect()`
    // or `reconnectAndRejoin()`. The token is kept for the latter.
    const State was = std::exchange(_state, State::Offline);
    if (was == State::Connecting || was == State::ChoosingRegion)
        _listener.onConnectionError(Error::NoAnswer);
    else
        _listener.onDisconnected();
}

void RoomClient::onFrame(std::string_view bytes) {
    if (const auto message = decode<RelayFrame>(bytes))
        std::visit([this](const auto& frame) { handle(frame); }, *message);
    else
        _listener.onDebug(kWarningLevel, "Skipped a malformed frame");
}

void RoomClient::handle(const frame::Welcome& welcome) {
    _lobby = welcome.lobby;
    _regions = welcome.regions;
    // During a rejoin the welcome only refreshes the lobby and regions; the state waits for the
    // `Seated` answer.
    if (_state != State::Connecting)
        return;
    _state = _settings.choosesRegion ? State::ChoosingRegion : State::InLobby;
    if (_settings.choosesRegion)
        _listener.onAvailableRegions(_regions);
    else
        _listener.onConnectResult(Error::None);
}

void RoomClient::handle(const frame::Lobby& lobby) {
    _lobby = lobby;
    if (_state == State::InLobby || _state == State::Joining || _state == State::Creating)
        _listener.onRoomListUpdate();
}

void RoomClient::handle(const frame::Seated& answer) {
    if (_state != State::Joining && _state != State::Creating && _state != State::Rejoining)
        return;
    const bool seated = answer.error == Error::None;
    // A refused rejoin also ends in the lobby, since the link is up and greeted by then.
    State request = std::exchange(_state, seated ? State::InRoom : State::InLobby);
    // The relay may seat a creator in a room that waits for the same search: to this player that is a join.
    if (request == State::Creating && seated && !answer.created)
        request = State::Joining;
    // The relay's refusals carry an empty token, so a failed rejoin also forgets the old seat.
    _seatToken = answer.token;
    reportSeat(request, {answer.error, seated ? answer.playerNumber : -1, answer.properties});
}

void RoomClient::handle(const frame::PlayerJoined& joined) {
    if (isInRoom())
        _listener.onPlayerJoined(joined.playerNumber);
}

void RoomClient::handle(const frame::PlayerLeft& left) {
    if (isInRoom())
        _listener.onPlayerLeft(left.playerNumber);
}

void RoomClient::handle(const frame::Event& event) {
    if (!isInRoom())
        return;
    // A bad payload costs only this one event; the link and the seat stay.
    if (const auto payload = decode<Payload>(event.payload))
        _listener.onEvent(event.sender, event.code, *payload);
    else
        _listener.onDebug(kWarningLevel, "Skipped an event with a malformed payload");
}

} // namespace realtime
