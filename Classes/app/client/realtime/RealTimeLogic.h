#pragma once

#include "app/client/realtime/RealTimeListener.h"
#include "core/runtime/Observer.h"
#include "model/framework/Object.h"
#include "realtime/RoomClient.h"

namespace zr {

/// What two players' rooms are matched by: the area's number, or else both friends' ids.
void createRoomProperties(int area, int friendId, realtime::Properties& properties,
                          std::vector<std::string>& listedNames);

/// One search's link to the realtime rooms, which its battle takes over. Observers are notified only from inside
/// `service`, except when connecting cannot even start. After a lost link it tries to rejoin by itself.
class RealTimeLogic {
public:
    Observer<void(int level, const std::string& text)> observerDebug;
    Observer<void()> observerConnected;
    Observer<void(int code, const std::string& message)> observerConnectionError;
    Observer<void()> observerDisconnected;
    Observer<void()> observerRoomListUpdated;
    Observer<void()> observerRoomCreated;
    /// Also after creating a room, and after a rejoin.
    Observer<void()> observerJoinedRoom;
    Observer<void()> observerOpponentLeft;
    Observer<void()> observerOpponentJoined;
    Observer<void(int code, const std::string& message)> observerJoinError;
    Observer<void(int code, const std::string& text)> observerCustomEvent;
    Observer<void(const realtime::Table& state)> observerSyncEvent;

    /// For the links made from now on; tests shorten them.
    static inline realtime::Timeouts timeouts;

    /// Either `area` or `friendId` is -1. The rooms are at "-rooms", or else at the game server's host and port.
    /// This also seeds the game's random draws.
    RealTimeLogic(const std::string& appId, const std::string& appVersion, int userId, int area, int friendId);

    void connect();
    void findRoom();
    void createRoom();
    /// Closes and hides the room, and leaves it for good.
    void destroyRoom();
    /// A room that has been full is never offered again, so the start of a battle has nothing to close.
    void closeRoom() {}

    /// To the other player, reliably; outside a room nothing happens. An empty handle sends an empty text.
    void sendCustom(int code, const IntrusivePtr<const Object>& message);
    /// The state table may be lost on the way.
    void sendCustom(int code, const realtime::Table& table);

    /// The caller must keep this object alive meanwhile.
    void service() { _client.service(); }

    void getCountRooms(int& rooms, int& free) const;
    int getCountPlayersOnline() const { return _client.playersOnline(); }

private:
    friend RealTimeListener;

    RealTimeListener _listener{*this};
    realtime::RoomClient _client;
    int _area;
    int _userId;
    int _friendId;
    int _playerNumber = -1;
    /// Keeps a headless run to the wall clock while somebody else may be at the other end.
    std::shared_ptr<const void> _realTime;
};

} // namespace zr
