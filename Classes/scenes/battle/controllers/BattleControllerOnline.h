#pragma once

#include "scenes/battle/controllers/BattleController.h"

namespace realtime {
class Table;
}

class LayerExt;

/// A battle against another player. Both clients run the whole battle. Each sends what it does as numbered commands,
/// and the master's state table, four times a second, keeps the other's figures from drifting.
///
/// When A loses its link it pauses and stops being the master; B is told, takes over, and wins if A stays away for 30
/// s. Back in the room:
///
///     A -> B   lost_to_normal: "I lack your commands from n on".   B pauses, and is the master from here on.
///     B -> A   a force sync with those commands and every unit's place and health; then B's own request.
///     A -> B   "restored", as A plays on and lets B do so; then a force sync with the commands that B lacks.
///
/// Commands that arrive during a pause are dropped, since the force sync that follows has them. When both clients were
/// away their requests may cross, and each would take over; then the one that created the room prevails.
class BattleControllerOnline : public BattleController {
public:
    BattleControllerOnline(std::shared_ptr<BattleModel> model, std::shared_ptr<zr::RealTimeLogic> realTimeLogic);
    /// Leaves the room. Before the finish, that gives the battle up.
    ~BattleControllerOnline() override;

    void send(bool own, const IntrusivePtr<zr::GameplayCommand>& command) override;
    std::shared_ptr<zr::RealTimeLogic> getPhotonConnection() const override { return _realTimeLogic; }
    void update(float dt) override;
    bool isReadyToUpdateLogic() const override { return !_info.lost && !_info.waitingSync; }

private:
    struct LostConnectionInfo {
        bool lost = false;
        /// The opponent is back, and has not yet said that it has caught up.
        bool waitingSync = false;
        bool opponentLost = false;
    };

    void onGotCommand(int code, const std::string& text);
    void acceptGamePlayCommand(const IntrusivePtr<zr::GameplayCommand>& command);
    void sync();
    void applySync(const realtime::Table& table);

    void onDisconnected();
    void onRejoined();
    void onOpponentLeft();
    void onHandshake(const std::string& text);
    void onOpponentReturned(int firstMissingId);
    void onOpponentRestored();
    void requestLostMessages(zr::HandshakeType handshake);
    void sendForceSync(int fromId, zr::HandshakeType handshake);
    void applyForceSync(const zr::CommandForceSync& message);
    void adoptUnitState(int unitId, const zr::CommandForceSyncUnitData& state);
    void setLostConnectionMode();
    void disableLostConnectionMode();
    void setMaster(bool master) { _model->_areaConfiguration->master = master; }
    void showDialogNoConnection();

    std::shared_ptr<zr::RealTimeLogic> _realTimeLogic;
    /// Every command that this client has sent, by its number.
    std::map<int, IntrusivePtr<zr::GameplayCommand>> _history;
    /// Those that arrived after a gap. They wait for a force sync, even when the gap closes.
    std::vector<IntrusivePtr<zr::GameplayCommand>> _earlyCommands;
    int _lastReceivedCommandId = 0;
    int _lastSentCommandId = 0;
    LostConnectionInfo _info;

    TriggerTimer _syncTimer;
    TriggerTimer _serviceTimer;
    TriggerTimer _opponentAbsentTimer;
    /// Never rewound: the times of several losses add up.
    TriggerTimer _lostConnectionTimer;
    IntrusivePtr<LayerExt> _noConnectionDialog;
    Subscriptions _roomSubscriptions;
};
