/*
 * Keeps the relay's players and two-seat rooms, and answers frames through the outbox. A
 * connection becomes a player with its hello; later frames go to the `handle` overload for their
 * type. A seat with a token is taken, and without an occupant it is only held until `heldUntil`.
 * Changes to players and rooms set a flag, and `advanceTo` frees expired seats, removes empty
 * rooms and then sends the lobby news. New holds are dated from the time it was last given, so it
 * must be called regularly.
 */
#include "realtime/RoomKeeper.h"

#include <algorithm>
#include <random>
#include <utility>

namespace realtime {
namespace {

constexpr std::size_t kTokenBytes = 16;
// Caps the hold a creator asks for: with 120000 ms requested, a dropped player's seat is still
// held for only 60 seconds.
constexpr std::uint32_t kLongestHoldMilliseconds = 60'000;
/// Only events are large; everything else is kept while its room lasts.
constexpr std::size_t kLargestRequest = 4096;
constexpr const char* kOnlyRegion = "us";

std::size_t otherThan(std::size_t seat) {
    return 1 - seat;
}
std::uint8_t numberOf(std::size_t seat) {
    return static_cast<std::uint8_t>(seat + 1);
}

// Each byte is the low part of one random draw. The fixed length keeps a token from being empty,
// which would mark its seat as free.
std::string newToken() {
    std::random_device entropy;
    std::string token(kTokenBytes, '\0');
    std::ranges::generate(token, [&] { return static_cast<char>(entropy()); });
    return token;
}

/// Takes as long whichever byte differs.
bool isSameToken(std::string_view held, std::string_view offered) {
    // The length check also keeps a free seat, whose token is empty, from matching an empty offer.
    if (held.size() != kTokenBytes || offered.size() != kTokenBytes)
        return false;
    int difference = 0;
    for (std::size_t i = 0; i < kTokenBytes; ++i)
        difference |= held[i] ^ offered[i];
    return difference == 0;
}

// With properties {map: a, host: b} and only `map` listed, the result is {map: a}, and a search
// must equal exactly that.
Properties listedProperties(const RoomOptions& options) {
    Properties listed = options.properties;
    std::erase_if(listed, [&](const auto& entry) { return std::ranges::count(options.listedNames, entry.first) == 0; });
    return listed;
}

} // namespace

void RoomKeeper::onFrame(ConnectionId from, std::string_view bytes) {
    const auto request = decode<ClientFrame>(bytes);
    if (!request || (bytes.size() > kLargestRequest && !std::holds_alternative<frame::Raise>(*request)))
        return expel(from);
    // A handler may expel the sender and so erase this player; nothing may use it after the visit.
    if (const auto player = _players.find(from); player != _players.end())
        std::visit([&](const auto& frame) { handle(player->second, frame); }, *request);
    else if (const auto* hello = std::get_if<frame::Hello>(&*request))
        greet(from, *hello);
    else
        expel(from);
}

void RoomKeeper::onLost(ConnectionId connection) {
    // Taken out of the map first, so a second report of the same loss finds nothing and does
    // nothing.
    if (auto player = _players.extract(connection)) {
        if (player.mapped().room)
            unseat(player.mapped());
        _lobbyChanged = true;
    }
}

void RoomKeeper::advanceTo(Clock::time_point now) {
    _now = now;
    for (Room& room : _rooms) {
        for (Seat& seat : room.seats) {
            // A hold that ends exactly now has run out, so a hold of 0 ms lasts until the next
            // call.
            if (!seat.isFree() && !seat.occupant && seat.heldUntil <= now) {
                seat = {};
                _lobbyChanged = true;
            }
        }
    }
    // Players point at their rooms. An occupied seat has a token and so is not free, which means
    // no room goes while a player still points at it, and the list leaves the others in place.
    _rooms.remove_if([](const Room& room) { return std::ranges::all_of(room.seats, &Seat::isFree); });

    // Several changes since the last call become one update for each player outside a room.
    if (std::exchange(_lobbyChanged, false)) {
        for (const auto& [connection, player] : _players) {
            if (!player.room)
                _outbox.send(connection, lobbyOf(player.realm), true);
        }
    }
}

void RoomKeeper::greet(ConnectionId from, const frame::Hello& hello) {
    // Stored before the welcome is built, so the lobby in it already counts this player.
    const Player& player = _players[from] = {.connection = from, .realm = {hello.appId, hello.version}};
    _outbox.send(from, frame::Welcome{{kOnlyRegion}, lobbyOf(player.realm)}, true);
    _lobbyChanged = true;
}

// A second greeting ends the connection, so a player's realm stays the same throughout.
void RoomKeeper::handle(Player& player, const frame::Hello&) {
    expel(player.connection);
}

void RoomKeeper::handle(Player& player, const frame::JoinRandom& request) {
    if (player.room)
        return refuse(player, Error::NotInLobby);
    Room* match = waitingRoom(player.realm, request.properties);
    if (!match)
        return refuse(player, Error::NoMatchingRoom);
    // Its battle starts now, so it must not be offered again when one of the two leaves.
    match->options.open = false;
    seat(player, *match, 1);
}

void RoomKeeper::handle(Player& player, const frame::CreateRoom& request) {
    if (player.room)
        return refuse(player, Error::NotInLobby);
    // Two searches that started together both find nothing and both create; without this each would wait alone.
    if (request.options.open && request.options.visible) {
        if (Room* match = waitingRoom(player.realm, listedProperties(request.options))) {
            match->options.open = false;
            return seat(player, *match, 1);
        }
    }
    // A creator takes index 0 and is player 1, which lets `waitingRoom()` look for an occupied
    // first seat and a free second one.
    seat(player, _rooms.emplace_back(Room{player.realm, request.options, {}}), 0, true);
}

void RoomKeeper::handle(Player& player, const frame::Rejoin& request) {
    if (player.room)
        return refuse(player, Error::NotInLobby);
    for (Room& room : _rooms) {
        for (std::size_t index = 0; index < kSeatsPerRoom; ++index) {
            if (room.realm != player.realm || !isSameToken(room.seats[index].token, request.token))
                continue;
            // The player may notice a broken link before the relay does.
            if (const auto stale = room.seats[index].occupant)
                expel(*stale);
            // Expelling the old connection leaves the token in place, even with a hold of 0 ms, as
            // only `advanceTo` clears expired seats. The other player sees a departure and then a
            // return.
            return seat(player, room, index);
        }
    }
    refuse(player, Error::SeatLost);
}

void RoomKeeper::handle(Player& player, const frame::CloseRoom&) {
    if (!player.room)
        return;
    // Closing stops searches and hides the room, but a held seat can still be taken back, since a
    // rejoin checks neither flag.
    player.room->options.open = player.room->options.visible = false;
    _lobbyChanged = true;
}

void RoomKeeper::handle(Player& player, const frame::Leave&) {
    if (!player.room)
        return;
    // The reference is taken first because `unseat()` clears `player.room`. Unseating tells the
    // other player; clearing the seat afterwards wipes the token, so there is no way back to it.
    Seat& left = player.room->seats[player.seat];
    unseat(player);
    left = {};
}

void RoomKeeper::handle(Player& player, const frame::Raise& event) {
    if (!player.room)
        return;
    // Events are not stored: while the other seat has no occupant they are lost.
    if (const auto other = player.room->seats[otherThan(player.seat)].occupant)
        _outbox.send(*other, frame::Event{numberOf(player.seat), event.code, event.payload}, event.reliable);
}

RoomKeeper::Room* RoomKeeper::waitingRoom(const Realm& realm, const Properties& listed) {
    // The creator must be present, so a room whose creator's seat is only held is passed over
    // until they return.
    const auto match = std::ranges::find_if(_rooms, [&](const Room& room) {
        return room.realm == realm && room.options.open && room.options.visible && room.seats[0].occupant &&
               room.seats[1].isFree() && listedProperties(room.options) == listed;
    });
    return match == _rooms.end() ? nullptr : &*match;
}

void RoomKeeper::seat(Player& player, Room& room, std::size_t index, bool created) {
    player.room = &room;
    player.seat = index;
    _lobbyChanged = true;

    Seat& own = room.seats[index];
    own.occupant = player.connection;
    // Only a free seat gets a new token; a returning player keeps the one it offered.
    if (own.isFree())
        own.token = newToken();
    _outbox.send(player.connection,
                 frame::Seated{Error::None, numberOf(index), own.token, room.options.properties, created}, true);
    // Sent after `Seated`, because the client ignores departures until it is in the room.
    if (std::exchange(own.missedDeparture, false))
        _outbox.send(player.connection, frame::PlayerLeft{numberOf(otherThan(index))}, true);

    Seat& other = room.seats[otherThan(index)];
    // This player is here again, so an absent partner need not be told of the departure on
    // returning.
    other.missedDeparture = false;
    if (other.occupant)
        _outbox.send(*other.occupant, frame::PlayerJoined{numberOf(index)}, true);
}

// The player must be in a room. The token stays, so the seat becomes held, not free; a caller that
// wants it freed must clear it.
void RoomKeeper::unseat(Player& player) {
    Room& room = *std::exchange(player.room, nullptr);
    _lobbyChanged = true;

    Seat& own = room.seats[player.seat];
    own.occupant.reset();
    own.heldUntil =
        _now + std::chrono::milliseconds(std::min(room.options.playerTtlMilliseconds, kLongestHoldMilliseconds));

    // A present partner is told now, an absent one when it returns, and a free seat has nobody to
    // tell.
    Seat& other = room.seats[otherThan(player.seat)];
    if (other.occupant)
        _outbox.send(*other.occupant, frame::PlayerLeft{numberOf(player.seat)}, true);
    else
        other.missedDeparture = !other.isFree();
}

void RoomKeeper::refuse(const Player& player, Error error) {
    // Number 0 fits no seat, since players are numbered from 1.
    _outbox.send(player.connection, frame::Seated{error, 0, {}, {}}, true);
}

// Cleans up at once instead of waiting for the endpoint to report the loss, so the seat can be
// used again right away.
void RoomKeeper::expel(ConnectionId connection) {
    _outbox.drop(connection);
    onLost(connection);
}

frame::Lobby RoomKeeper::lobbyOf(const Realm& realm) const {
    frame::Lobby lobby;
    // Adds 1 for each player of the realm, whether in a room or not.
    for (const auto& [connection, player] : _players)
        lobby.playersOnline += player.realm == realm;
    for (const Room& room : _rooms) {
        // One present player and one held seat count as 2. A room that both have left counts as 0
        // and is not listed, even before `advanceTo` removes it.
        const auto taken = kSeatsPerRoom - std::ranges::count_if(room.seats, &Seat::isFree);
        if (room.realm == realm && room.options.visible && taken > 0)
            lobby.rooms.push_back({static_cast<std::uint8_t>(taken)});
    }
    return lobby;
}

} // namespace realtime
