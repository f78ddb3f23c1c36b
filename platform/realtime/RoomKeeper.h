#pragma once

#include "realtime/Endpoint.h"
#include "realtime/Frames.h"

#include <array>
#include <list>

namespace realtime {

/// The relay's rules, apart from any socket or clock: who is in the lobby, who sits where, and who is told what.
class RoomKeeper {
public:
    class Outbox {
    public:
        virtual void send(ConnectionId to, RelayFrame frame, bool reliable) = 0;
        virtual void drop(ConnectionId connection) = 0;

    protected:
        ~Outbox() = default;
    };

    explicit RoomKeeper(Outbox& outbox) : _outbox(outbox) {}

    /// A frame that is malformed, or comes before the greeting, ends its connection.
    void onFrame(ConnectionId from, std::string_view bytes);
    void onLost(ConnectionId connection);
    /// Frees the seats whose time has run out, and tells the lobby what has changed.
    void advanceTo(Clock::time_point now);

private:
    /// Rooms and counts are kept apart by application id and version.
    using Realm = std::pair<std::string, std::string>;

    struct Seat {
        /// Empty while the seat is free.
        std::string token;
        /// Nobody while the seat is only held.
        std::optional<ConnectionId> occupant;
        Clock::time_point heldUntil;
        /// The other player went while this one was away, and has not come back.
        bool missedDeparture = false;

        bool isFree() const { return token.empty(); }
    };

    struct Room {
        Realm realm;
        RoomOptions options;
        std::array<Seat, kSeatsPerRoom> seats;
    };

    struct Player {
        ConnectionId connection = 0;
        Realm realm;
        Room* room = nullptr;
        std::size_t seat = 0;
    };

    void greet(ConnectionId from, const frame::Hello& hello);
    void handle(Player& player, const frame::Hello&);
    void handle(Player& player, const frame::JoinRandom& request);
    void handle(Player& player, const frame::CreateRoom& request);
    void handle(Player& player, const frame::Rejoin& request);
    void handle(Player& player, const frame::CloseRoom&);
    void handle(Player& player, const frame::Leave&);
    void handle(Player& player, const frame::Raise& event);

    /// The oldest room of the realm that waits for a second player and lists exactly these properties.
    Room* waitingRoom(const Realm& realm, const Properties& listed);
    void seat(Player& player, Room& room, std::size_t index, bool created = false);
    void unseat(Player& player);
    void refuse(const Player& player, Error error);
    void expel(ConnectionId connection);
    frame::Lobby lobbyOf(const Realm& realm) const;

    Outbox& _outbox;
    std::map<ConnectionId, Player> _players;
    /// Oldest first.
    std::list<Room> _rooms;
    Clock::time_point _now;
    bool _lobbyChanged = false;
};

} // namespace realtime
