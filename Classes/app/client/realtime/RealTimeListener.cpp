/*
 * Handles the room client's callbacks, which arrive while `RealTimeLogic::service` runs, and
 * passes each result on through an observer of `_logic`. As a friend it also keeps two private
 * fields of the logic up to date: the player number, set on taking a seat, and the real-time hold,
 * released when connecting fails. Create, random join and rejoin results all end in
 * `onSeatResult`, and both kinds of connection failure end in `failToConnect`.
 */
#include "app/client/realtime/RealTimeListener.h"

#include "app/client/realtime/RealTimeLogic.h"
#include "core/runtime/Log.h"
#include "core/runtime/ParamCollection.h"
#include "model/battle/RoomMessages.h"

namespace zr {

using realtime::Error;

void RealTimeListener::onDebug(int level, const std::string& text) {
    Log::info("PHOTON (d[%d]): %s", level, text.c_str());
    _logic.observerDebug.notify(level, text);
}

void RealTimeListener::onAvailableRegions(const std::vector<std::string>&) {
    Log::info("onAvailableRegions");
    _logic._client.selectRegion("us");
}

void RealTimeListener::onConnectResult(Error error) {
    if (error == Error::None)
        _logic.observerConnected.notify();
    else
        failToConnect(error, describe(error));
}

void RealTimeListener::onConnectionError(Error error) {
    failToConnect(error, "No message (connectionErrorReturn)");
}

// The hold is released before the notification, so an observer that calls `connect` again at once
// keeps the new hold that `connect` takes.
void RealTimeListener::failToConnect(Error error, const std::string& message) {
    _logic._realTime.reset();
    _logic.observerConnectionError.notify(static_cast<int>(error), message);
}

// Observers hear of the loss before the rejoin is attempted, and its outcome reaches them later
// through `onRejoinResult`. The real-time hold stays in place meanwhile.
void RealTimeListener::onDisconnected() {
    Log::info("disconnectReturn");
    _logic.observerDisconnected.notify();
    const bool started = _logic._client.reconnectAndRejoin();
    Log::info("%s", ::boolToStr(started).c_str());
}

void RealTimeListener::onRoomListUpdate() {
    Log::info("onRoomListUpdate");
    _logic.observerRoomListUpdated.notify();
}

void RealTimeListener::onJoinRandomResult(const realtime::JoinResult& result) {
    Log::info("Join to random room %s", result.error == Error::None ? "success" : "failed");
    Log::info(" - My number: %d", result.playerNumber);
    Log::info(" - Room properties: %s",
              ParamCollection(result.roomProperties.begin(), result.roomProperties.end()).string().c_str());
    onSeatResult(result, false);
}

void RealTimeListener::onRejoinResult(const realtime::JoinResult& result) {
    Log::info("joinRoomReturn");
    onSeatResult(result, false);
}

// On an error only `observerJoinError` is notified and the old player number stays. Otherwise the
// number is stored first, because observers and `onPlayerJoined` rely on it, and a created room
// notifies `observerRoomCreated` before `observerJoinedRoom`.
void RealTimeListener::onSeatResult(const realtime::JoinResult& result, bool created) {
    if (result.error != Error::None)
        return _logic.observerJoinError.notify(static_cast<int>(result.error), describe(result.error));
    _logic._playerNumber = result.playerNumber;
    if (created)
        _logic.observerRoomCreated.notify();
    _logic.observerJoinedRoom.notify();
}

void RealTimeListener::onPlayerJoined(int playerNumber) {
    Log::info("joinRoomEventAction");
    if (playerNumber != _logic._playerNumber)
        _logic.observerOpponentJoined.notify();
}

void RealTimeListener::onPlayerLeft(int) {
    _logic.observerOpponentLeft.notify();
}

// A payload of the wrong type is not dropped: a `SYNC` without a table is passed on as an empty
// table, and another event without a string as empty text. Observers must therefore accept both.
void RealTimeListener::onEvent(int sender, int code, const realtime::Payload& payload) {
    if (code == PhotonEvent::SYNC) {
        const auto* table = std::get_if<realtime::Table>(&payload);
        return _logic.observerSyncEvent.notify(table ? *table : realtime::Table());
    }
    const auto* sent = std::get_if<std::string>(&payload);
    const std::string text = sent ? *sent : "";
    Log::info("%d=> : %s", sender, text.c_str());
    _logic.observerCustomEvent.notify(code, text);
}

} // namespace zr
