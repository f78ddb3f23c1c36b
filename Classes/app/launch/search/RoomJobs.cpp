/*
 * Takes a search from no connection to an answering player, or to a bot. Each job subscribes to
 * the room link before it asks anything of it, so an immediate answer is not missed, and completes
 * from an observer's callback. The wait can also end by its own timer, which update drives along
 * with the announcements.
 */
#include "app/launch/search/RoomJobs.h"

#include "app/client/realtime/RealTimeLogic.h"
#include "core/device/AppHelper.h"
#include "core/runtime/Numbers.h"
#include "core/runtime/Random.h"
#include "model/battle/RoomMessages.h"
#include "model/framework/Factory.h"

void JobConnect::execute() {
    _subscriptions.add(_rooms.observerConnected, this, &JobConnect::complete);
    _rooms.connect();
}

void JobJoinRoom::execute() {
    _subscriptions.add(_rooms.observerJoinedRoom, this, &JobJoinRoom::complete);
    // After a failed join a stranger opens a room of its own; the other roles look again.
    _subscriptions.add(_rooms.observerJoinError, this, [this](int, const std::string&) {
        _role == Role::stranger ? _rooms.createRoom() : _rooms.findRoom();
    });
    _role == Role::inviter ? _rooms.createRoom() : _rooms.findRoom();
}

void JobWaitOpponent::execute() {
    constexpr float kShortestWait = 20;
    constexpr int kWaitSpread = 10;
    _subscriptions.add(_rooms.observerCustomEvent, this, &JobWaitOpponent::onEvent);
    _subscriptions.add(_rooms.observerOpponentJoined, this, [this] { _opponentJoined = true; });

    _announcement.setFrequence(1);
    _announcement.addTrigger(1, [this] { sendWait(); });

    // A draw of 37 leaves 7, so the wait is 27 seconds.
    const float patience = _waitForever ? std::numeric_limits<float>::max()
                                        : kShortestWait + static_cast<float>(Random::next() % kWaitSpread);
    _fallBack.setFrequence(patience);
    _fallBack.addTrigger(patience, [this] {
        // Somebody who is in the room but has not announced itself yet still holds off the bot.
        if (!_opponentJoined)
            runWithAi();
    });
}

void JobWaitOpponent::update(float dt) {
    if (isComplete())
        return;
    _announcement.update(dt);
    _fallBack.update(dt);
}

// For a bot the whole patience has passed, so the timer's period is the answer.
int JobWaitOpponent::getWaitDuration() const {
    return truncateToInt(_opponentId > 0 ? _fallBack.current() : _fallBack.frequence());
}

void JobWaitOpponent::sendWait() {
    const auto wait = make_intrusive<zr::WaitOpponent>();
    wait->user_id = AppHelper::getUserId();
    _rooms.sendCustom(zr::PhotonEvent::WAIT, wait);
}

void JobWaitOpponent::runWithAi() {
    _rooms.destroyRoom();
    _rooms.service();
    _opponentId = 0;
    complete();
}

void JobWaitOpponent::onEvent(int code, const std::string& text) {
    const auto wait =
        code == zr::PhotonEvent::WAIT ? zr::Factory::shared().create_command<zr::WaitOpponent>(text) : nullptr;
    // Ids of 0 or less are ignored, which keeps 0 free to mean a bot.
    if (!wait || wait->user_id <= 0)
        return;
    _opponentId = wait->user_id;
    // The other may have missed every announcement so far.
    sendWait();
    complete();
}
