#include "scenes/battle/controllers/BattleControllerOnline.h"

#include "app/client/BaseController.h"
#include "app/client/controller/Clicks.h"
#include "app/client/realtime/RealTimeLogic.h"
#include "core/runtime/Numbers.h"
#include "model/Constants.h"
#include "model/framework/Factory.h"
#include "scenes/battle/components/ComponentMove.h"
#include "scenes/battle/controllers/BattleCommandAcceptor.h"
#include "scenes/battle/controllers/StateTable.h"
#include "scenes/battle/viewes/Unit.h"
#include "services/analytics/Analytics.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/nodes/LayerExt.h"
#include "toolkit/nodes/SmartScene.h"

using zr::HandshakeType;
using zr::PhotonEvent;

namespace {

// Seconds.
constexpr float kSyncPeriod = 0.25f;
constexpr float kServicePeriod = 0.05f;
constexpr float kOpponentGone = zr::Constants::PHOTON_PLAYER_TTL;
constexpr float kHopeLost = zr::Constants::PHOTON_PLAYER_TTL - 5;

/// The stages of a disconnection, as analytics numbers them.
enum Stage { kLost, kBackInRoom, kRestored };

void repeatEvery(TriggerTimer& timer, float period, std::function<void()> callback) {
    timer.setFrequence(period);
    timer.addTrigger(period, std::move(callback));
}

zr::CommandForceSyncUnitData stateOf(const Unit& unit) {
    zr::CommandForceSyncUnitData state;
    state.x = truncateToInt(unit.getPosition().x);
    state.y = truncateToInt(unit.getPosition().y);
    if (const auto& health = unit.getComponentHealth())
        state.h = truncateToInt(health->getCurrentHealth());
    return state;
}

} // namespace

BattleControllerOnline::BattleControllerOnline(std::shared_ptr<BattleModel> model,
                                               std::shared_ptr<zr::RealTimeLogic> realTimeLogic)
    : BattleController(std::move(model)), _realTimeLogic(std::move(realTimeLogic)) {
    _online = true;
    repeatEvery(_syncTimer, kSyncPeriod, [this] { sync(); });
    repeatEvery(_serviceTimer, kServicePeriod, [this] { _realTimeLogic->service(); });
    repeatEvery(_opponentAbsentTimer, kOpponentGone, [this] { onOpponentLeaveRoom(); });
    _lostConnectionTimer.addTrigger(kHopeLost, [this] { showDialogNoConnection(); });

    zr::RealTimeLogic& room = *_realTimeLogic;
    _roomSubscriptions.add(room.observerCustomEvent, this, &BattleControllerOnline::onGotCommand);
    _roomSubscriptions.add(room.observerSyncEvent, this, &BattleControllerOnline::applySync);
    _roomSubscriptions.add(room.observerOpponentLeft, this, &BattleControllerOnline::onOpponentLeft);
    _roomSubscriptions.add(room.observerDisconnected, this, &BattleControllerOnline::onDisconnected);
    _roomSubscriptions.add(room.observerJoinedRoom, this, &BattleControllerOnline::onRejoined);
}

BattleControllerOnline::~BattleControllerOnline() {
    _roomSubscriptions.clear();
    if (!_model->_finished) {
        _realTimeLogic->sendCustom(PhotonEvent::LEAVE, nullptr);
        _realTimeLogic->service();
    }
    _realTimeLogic->destroyRoom();
    _realTimeLogic->service();
}

void BattleControllerOnline::update(float dt) {
    if (_model->isMaster())
        _syncTimer.update(dt);
    _serviceTimer.update(dt);
    if (_info.opponentLost)
        _opponentAbsentTimer.update(dt);
    if (_info.lost)
        _lostConnectionTimer.update(dt);
    BattleController::update(dt);
}

void BattleControllerOnline::send(bool, const IntrusivePtr<zr::GameplayCommand>& command) {
    command->command_id = ++_lastSentCommandId;
    _realTimeLogic->sendCustom(PhotonEvent::GAMEPLAY, command);
    _history[command->command_id] = command;
}

void BattleControllerOnline::onGotCommand(int code, const std::string& text) {
    switch (code) {
    case PhotonEvent::GAMEPLAY:
        if (!isReadyToUpdateLogic())
            break;
        if (const auto command = zr::Factory::shared().create_command<zr::GameplayCommand>(text))
            acceptGamePlayCommand(command);
        break;
    case PhotonEvent::LOST_CONNECTION:
        onHandshake(text);
        break;
    case PhotonEvent::RESTORE_CONNECTION:
        onOpponentRestored();
        break;
    case PhotonEvent::LEAVE:
        onOpponentLeaveRoom();
        break;
    default:
        break;
    }
}

// There is no check of the sender: after a change of master, the old one's decisions still have to arrive.
void BattleControllerOnline::acceptGamePlayCommand(const IntrusivePtr<zr::GameplayCommand>& command) {
    if (command->command_id <= _lastReceivedCommandId)
        return;
    if (command->command_id > _lastReceivedCommandId + 1) {
        _earlyCommands.push_back(command);
        return;
    }
    _lastReceivedCommandId = command->command_id;
    BattleCommandAcceptor::apply(*this, *command);
    if (!_model->_finished)
        updateLogic(0);
}

void BattleControllerOnline::sync() {
    if (_model->isMaster() && !_model->_finished)
        _realTimeLogic->sendCustom(PhotonEvent::SYNC, writeStateTable(*_model));
}

void BattleControllerOnline::applySync(const realtime::Table& table) {
    applyStateTable(*_model, table);
}

void BattleControllerOnline::onDisconnected() {
    setLostConnectionMode();
    _model->observerOnlineStatusChanged.notify(Side::player, false);
    Analytics::gameplay_battle_disconnect(kLost);
}

void BattleControllerOnline::setLostConnectionMode() {
    const bool rejoinFailed = _info.lost;
    if (rejoinFailed && !_model->_finished)
        showDialogNoConnection();
    _info.lost = true;
    _info.waitingSync = false;
    setMaster(false);
    _model->observerLostConnection.notify();
}

void BattleControllerOnline::onRejoined() {
    requestLostMessages(HandshakeType::lost_to_normal);
    Analytics::gameplay_battle_disconnect(kBackInRoom);
}

void BattleControllerOnline::onOpponentLeft() {
    setMaster(true);
    _model->observerOnlineStatusChanged.notify(Side::opponent, false);
    _opponentAbsentTimer.reset();
    _info.opponentLost = true;
    Analytics::gameplay_battle_opponent_disconnected(kLost);
}

void BattleControllerOnline::onHandshake(const std::string& text) {
    const auto message = zr::Factory::shared().create_command<zr::Command>(text);
    if (const auto request = dynamic_pointer_cast<zr::CommandLostConnection>(message)) {
        if (request->handshake_type == HandshakeType::lost_to_normal)
            onOpponentReturned(request->last_recieve_command_id);
        else
            sendForceSync(request->last_recieve_command_id, HandshakeType::lost_to_normal);
    } else if (const auto forceSync = dynamic_pointer_cast<zr::CommandForceSync>(message)) {
        applyForceSync(*forceSync);
    }
}

void BattleControllerOnline::onOpponentReturned(int firstMissingId) {
    // This client may never have been told that the master had left.
    setMaster(true);
    _info.waitingSync = true;
    _info.opponentLost = false;
    sendForceSync(firstMissingId, HandshakeType::normal_to_lost);
    requestLostMessages(HandshakeType::normal_to_lost);
    _model->observerLostConnectionByOpponent.notify();
    Analytics::gameplay_battle_opponent_disconnected(kBackInRoom);
}

void BattleControllerOnline::onOpponentRestored() {
    _info.waitingSync = false;
    _model->observerRestoreConnectionByOpponent.notify();
    _model->observerOnlineStatusChanged.notify(Side::opponent, true);
}

void BattleControllerOnline::requestLostMessages(HandshakeType handshake) {
    const auto request = make_intrusive<zr::CommandLostConnection>();
    request->handshake_type = handshake;
    request->last_recieve_command_id = _lastReceivedCommandId + 1;
    _realTimeLogic->sendCustom(PhotonEvent::LOST_CONNECTION, request);
}

void BattleControllerOnline::sendForceSync(int fromId, HandshakeType handshake) {
    const auto message = make_intrusive<zr::CommandForceSync>();
    message->handshake_type = handshake;
    for (auto sent = _history.find(fromId); sent != _history.end(); ++sent)
        message->commands.push_back(sent->second);
    if (handshake == HandshakeType::normal_to_lost) {
        for (const auto& unit : _model->_units.items)
            message->units[unit->getID()] = stateOf(*unit);
    }
    _realTimeLogic->sendCustom(PhotonEvent::LOST_CONNECTION, message);
}

void BattleControllerOnline::applyForceSync(const zr::CommandForceSync& message) {
    // The opponent may have come back while this client was away itself, and its request have been lost.
    _info.opponentLost = false;
    const bool senderTookOver = message.handshake_type == HandshakeType::normal_to_lost;
    const bool requestsCrossed = senderTookOver && _info.waitingSync;
    if (senderTookOver)
        setMaster(requestsCrossed && isFounder());

    for (const auto& command : message.commands)
        acceptGamePlayCommand(command);
    for (const auto& command : std::exchange(_earlyCommands, {}))
        acceptGamePlayCommand(command);
    _earlyCommands.clear();
    if (!_model->isMaster()) {
        for (const auto& [unitId, state] : message.units)
            adoptUnitState(unitId, state);
    }
    disableLostConnectionMode();
}

void BattleControllerOnline::adoptUnitState(int unitId, const zr::CommandForceSyncUnitData& state) {
    const auto unit = _model->getUnit(unitId);
    if (!unit)
        return;
    if (state.is_set_health() && unit->getComponentHealth())
        unit->getComponentHealth()->setCurrentHealth(static_cast<float>(state.h));
    placeUnit(*unit, {static_cast<float>(state.x), static_cast<float>(state.y)});
    if (const auto& move = unit->getComponentMove(); move && !move->getPath().empty())
        commandMoveUnit(unitId, move->getPath().back());
}

void BattleControllerOnline::disableLostConnectionMode() {
    if (_info.lost)
        Analytics::gameplay_battle_disconnect(kRestored);
    else
        Analytics::gameplay_battle_opponent_disconnected(kRestored);
    _info.lost = false;
    _realTimeLogic->sendCustom(PhotonEvent::RESTORE_CONNECTION, make_intrusive<zr::CommandRestoreConnection>());
    _model->observerRestoreConnection.notify();
    _model->observerOnlineStatusChanged.notify(Side::player, true);
    // Its only button gives the battle up.
    if (const auto dialog = std::exchange(_noConnectionDialog, nullptr))
        dialog->disappearance(true);
}

void BattleControllerOnline::showDialogNoConnection() {
    if (_noConnectionDialog && _noConnectionDialog->getParent())
        return;
    _noConnectionDialog = xml::std::load_dialog_broken_connection<LayerExt>();
    if (!_noConnectionDialog)
        return;
    const auto giveUp = [] { BaseController::shared().runTitleScene(); };
    onClick(*_noConnectionDialog, "button_ok", giveUp);
    // Closed by the back key, it would leave the player in a stopped battle whose link is gone.
    _noConnectionDialog->setKeyBackAction(giveUp);
    _scene->getStage().pushLayer(_noConnectionDialog, true);
}
