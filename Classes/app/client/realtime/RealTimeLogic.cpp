/*
 * Wraps a room client for one search: it works out the address, connects, finds or creates a room
 * by shared properties, and sends events to the other player. The caller connects first and then
 * asks for a room; results come back through the listener, which notifies the observers.
 * `findRoom` and `createRoom` build their properties with the same function, so a search matches
 * the rooms that another player's search creates.
 */
#include "app/client/realtime/RealTimeLogic.h"

#include "base/Format.h"
#include "core/device/AppHelper.h"
#include "core/runtime/AppArguments.h"
#include "core/runtime/BuildSettings.h"
#include "core/runtime/Log.h"
#include "core/runtime/Random.h"
#include "core/runtime/Split.h"
#include "engine/app/Director.h"
#include "model/Constants.h"
#include "model/battle/RoomMessages.h"
#include "model/framework/Factory.h"

#include <algorithm>

namespace zr {

namespace {

realtime::Address roomsAddress() {
    const AppArguments& arguments = AppArguments::inst;
    std::string address = arguments.has("-rooms")    ? arguments.get("-rooms")
                          : arguments.has("-server") ? arguments.get("-server")
                                                     : BuildSettings::shared().serverAddress;
    if (const auto url = splitAtFirst(address, "://"))
        address = std::string(url->second.substr(0, url->second.find('/')));
    return realtime::Address::parse(address).value_or(realtime::Address());
}

} // namespace

// An area takes precedence over a friend, and with neither above zero nothing is added. The ids
// are put in ascending order so that both friends arrive at the same value: players 42 and 7 each
// get "7_42". `emplace_back` returns the name it added, which keeps the listed names in step with
// the property keys.
void createRoomProperties(int area, int friendId, realtime::Properties& properties,
                          std::vector<std::string>& listedNames) {
    const int ownId = AppHelper::getUserId();
    if (area > 0)
        properties[listedNames.emplace_back("area")] = std::to_string(area);
    else if (friendId > 0)
        properties[listedNames.emplace_back("direct")] =
            engine::format("%d_%d", std::min(ownId, friendId), std::max(ownId, friendId));
}

RealTimeLogic::RealTimeLogic(const std::string& appId, const std::string& appVersion, int userId, int area,
                             int friendId)
    : _client(_listener, {roomsAddress(), appId, appVersion, friendId > 0, timeouts}), _area(area), _userId(userId),
      _friendId(friendId) {
    Random::reseed();
}

void RealTimeLogic::connect() {
    if (_client.connect(std::to_string(_userId))) {
        // Taken only once connecting has begun; `failToConnect` gives it back.
        _realTime = engine::Director::shared().holdRealTime();
        return;
    }
    Log::error("Could not connect");
    observerConnectionError.notify(0, "!_client.connect()");
}

void RealTimeLogic::findRoom() {
    realtime::RoomOptions wanted;
    createRoomProperties(_area, _friendId, wanted.properties, wanted.listedNames);
    _client.joinRandomRoom(wanted.properties);
}

void RealTimeLogic::createRoom() {
    realtime::RoomOptions options;
    createRoomProperties(_area, _friendId, options.properties, options.listedNames);
    // The constant is in seconds, so 5 would be sent as 5000.
    options.playerTtlMilliseconds = static_cast<std::uint32_t>(Constants::PHOTON_PLAYER_TTL * 1000);
    _client.createRoom(options);
}

void RealTimeLogic::destroyRoom() {
    _client.closeRoom();
    _client.leaveRoom();
}

void RealTimeLogic::sendCustom(int code, const IntrusivePtr<const Object>& message) {
    const std::string text = Factory::serialize_command(message);
    Log::info(" <=%d: %s", _playerNumber, text.empty() ? "empty" : text.c_str());
    _client.raiseEvent(static_cast<std::uint8_t>(code), text, true);
}

// The code is narrowed to one byte, so it must lie within 0 to 255. Every table but a `SYNC` one
// is sent reliably.
void RealTimeLogic::sendCustom(int code, const realtime::Table& table) {
    _client.raiseEvent(static_cast<std::uint8_t>(code), table, code != PhotonEvent::SYNC);
}

// `free` counts the rooms that still have a seat: with one room at 1 of 2 players and another at 2
// of 2, the results are 2 and 1.
void RealTimeLogic::getCountRooms(int& rooms, int& free) const {
    rooms = static_cast<int>(_client.rooms().size());
    free = static_cast<int>(
        std::ranges::count_if(_client.rooms(), [](const auto& room) { return room.players < room.maxPlayers; }));
}

} // namespace zr
