#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace realtime {

using Clock = std::chrono::steady_clock;
using Properties = std::map<std::string, std::string>;

inline constexpr std::uint8_t kSeatsPerRoom = 2;

enum class Error : std::uint8_t { None, NoAnswer, UnknownRegion, NotInLobby, NoMatchingRoom, SeatLost };

const char* describe(Error error);

/// What the creator of a room asks for.
struct RoomOptions {
    Properties properties;
    /// The properties that searches are matched against.
    std::vector<std::string> listedNames;
    /// How long a dropped player's seat is held.
    std::uint32_t playerTtlMilliseconds = 0;
    bool visible = true;
    bool open = true;

    auto fields() { return std::tie(properties, listedNames, playerTtlMilliseconds, visible, open); }
};

/// A room as the lobby sees it. Held seats count as players.
struct RoomSummary {
    std::uint8_t players = 0;
    std::uint8_t maxPlayers = kSeatsPerRoom;

    auto fields() { return std::tie(players, maxPlayers); }
};

/// How patient both ends are.
struct Timeouts {
    Clock::duration connect = std::chrono::milliseconds(1800);
    Clock::duration silence = std::chrono::seconds(10);
    Clock::duration rejoin = std::chrono::seconds(25);
};

} // namespace realtime
