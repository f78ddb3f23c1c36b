/*
 * Declares the receiver that `RealTimeLogic` holds as a member and hands to its room client. The
 * overrides are private, since they are reached through the `RoomListener` interface.
 */
#pragma once

#include "realtime/RoomListener.h"

namespace zr {

// Only declared here, because the logic's header includes this one to hold the listener by value.
class RealTimeLogic;

/// Turns what the room client reports into the notifications of its `RealTimeLogic`.
class RealTimeListener final : public realtime::RoomListener {
public:
    explicit RealTimeListener(RealTimeLogic& logic) : _logic(logic) {}

private:
    void onDebug(int level, const std::string& text) override;
    void onAvailableRegions(const std::vector<std::string>& regions) override;
    void onConnectResult(realtime::Error error) override;
    void onConnectionError(realtime::Error error) override;
    void onDisconnected() override;
    void onRoomListUpdate() override;
    void onCreateRoomResult(const realtime::JoinResult& result) override { onSeatResult(result, true); }
    void onJoinRandomResult(const realtime::JoinResult& result) override;
    void onRejoinResult(const realtime::JoinResult& result) override;
    void onPlayerJoined(int playerNumber) override;
    void onPlayerLeft(int playerNumber) override;
    void onEvent(int sender, int code, const realtime::Payload& payload) override;

    void onSeatResult(const realtime::JoinResult& result, bool created);
    void failToConnect(realtime::Error error, const std::string& message);

    // Bound while the logic is still being constructed, so the constructor must not use it.
    RealTimeLogic& _logic;
};

} // namespace zr
