#pragma once

#include "realtime/Room.h"
#include "realtime/Table.h"

namespace realtime {

/// How a request for a seat ended.
struct JoinResult {
    Error error = Error::None;
    int playerNumber = -1;
    Properties roomProperties;
};

/// What a `RoomClient` reports, always from inside its `service()`.
class RoomListener {
public:
    virtual void onDebug(int level, const std::string& text) = 0;

    /// Only for a client that chooses its region; it goes on with `selectRegion`.
    virtual void onAvailableRegions(const std::vector<std::string>& regions) = 0;
    /// The relay answered the first connect: the client is in the lobby, or was refused.
    virtual void onConnectResult(Error error) = 0;
    /// The first connect reached nobody.
    virtual void onConnectionError(Error error) = 0;
    /// The link was lost, or a rejoin gave up.
    virtual void onDisconnected() = 0;

    virtual void onRoomListUpdate() = 0;
    virtual void onCreateRoomResult(const JoinResult& result) = 0;
    virtual void onJoinRandomResult(const JoinResult& result) = 0;
    virtual void onRejoinResult(const JoinResult& result) = 0;

    virtual void onPlayerJoined(int playerNumber) = 0;
    virtual void onPlayerLeft(int playerNumber) = 0;
    virtual void onEvent(int sender, int code, const Payload& payload) = 0;

protected:
    ~RoomListener() = default;
};

} // namespace realtime
