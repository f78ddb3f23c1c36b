#pragma once

#include "realtime/Room.h"
#include "realtime/Table.h"

#include <optional>
#include <string_view>

/// What a client and the relay say to each other. A frame is its index in its variant, then its fields in order.
namespace realtime {

/// Large enough for a catch-up that holds a whole battle's commands.
inline constexpr std::size_t kLargestFrame = 1 << 20;

namespace frame {

struct Hello {
    std::string appId, version, userName;
    auto fields() { return std::tie(appId, version, userName); }
};
struct JoinRandom {
    Properties properties;
    auto fields() { return std::tie(properties); }
};
struct CreateRoom {
    RoomOptions options;
    auto fields() { return std::tie(options); }
};
struct Rejoin {
    std::string token;
    auto fields() { return std::tie(token); }
};
struct CloseRoom {
    auto fields() { return std::tie(); }
};
struct Leave {
    auto fields() { return std::tie(); }
};
/// The payload is already encoded: the relay passes it on unread.
struct Raise {
    std::uint8_t code = 0;
    bool reliable = true;
    std::string payload;
    auto fields() { return std::tie(code, reliable, payload); }
};

struct Lobby {
    std::uint32_t playersOnline = 0;
    std::vector<RoomSummary> rooms;
    auto fields() { return std::tie(playersOnline, rooms); }
};
struct Welcome {
    std::vector<std::string> regions;
    Lobby lobby;
    auto fields() { return std::tie(regions, lobby); }
};
/// The answer to `JoinRandom`, `CreateRoom` and `Rejoin`.
struct Seated {
    Error error = Error::None;
    std::uint8_t playerNumber = 0;
    std::string token;
    Properties properties;
    /// False when a `CreateRoom` was seated in a room that another player had just made for the same search.
    bool created = false;
    auto fields() { return std::tie(error, playerNumber, token, properties, created); }
};
struct PlayerJoined {
    std::uint8_t playerNumber = 0;
    auto fields() { return std::tie(playerNumber); }
};
struct PlayerLeft {
    std::uint8_t playerNumber = 0;
    auto fields() { return std::tie(playerNumber); }
};
struct Event {
    std::uint8_t sender = 0;
    std::uint8_t code = 0;
    std::string payload;
    auto fields() { return std::tie(sender, code, payload); }
};

} // namespace frame

using ClientFrame = std::variant<frame::Hello, frame::JoinRandom, frame::CreateRoom, frame::Rejoin, frame::CloseRoom,
                                 frame::Leave, frame::Raise>;
using RelayFrame =
    std::variant<frame::Welcome, frame::Lobby, frame::Seated, frame::PlayerJoined, frame::PlayerLeft, frame::Event>;

/// For `ClientFrame`, `RelayFrame` and `Payload`.
template <class Message>
std::string encode(Message message);

/// Nothing for bytes that are cut short, run on, nest too deep or name no known kind.
template <class Message>
std::optional<Message> decode(std::string_view bytes);

} // namespace realtime
