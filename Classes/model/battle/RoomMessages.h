#pragma once

#include "model/battle/Command.h"
#include "model/framework/Enumeration.h"

namespace zr {

// The messages that set a battle up and hold it together when a link drops.

/// The codes of a room's events.
ZR_ENUMERATION(PhotonEvent, NONE, WAIT, CONFIG, READY_TO_BATTLE, TO_BATTLE, GAMEPLAY, SYNC, LOST_CONNECTION,
               RESTORE_CONNECTION, LEAVE, MAX);

/// Who speaks to whom: the client that lost its link, or the one that kept it.
ZR_ENUMERATION(HandshakeType, lost_to_normal = 1, normal_to_lost = 2);

class WaitOpponent : public Command {
public:
    int user_id = 0;

    ZR_CLASS(WaitOpponent, Command, user_id);
};

/// What a battle is set up from. The sides are named as its holder sees them.
class AreaConfiguration : public Command {
public:
    int index = 0;
    int variant = 0;
    /// Not written: this client makes the decisions that both must share.
    bool master = false;
    std::string battle_id;
    std::string left_side;
    std::string right_side;

    ZR_CLASS(AreaConfiguration, Command, index, variant, battle_id, left_side, right_side);
};

class CommandLostConnection : public Command {
public:
    HandshakeType handshake_type;
    /// The first command that the sender still lacks.
    int last_recieve_command_id = -1;

    ZR_CLASS(CommandLostConnection, Command, handshake_type, last_recieve_command_id);
};

class CommandForceSyncUnitData : public Object {
public:
    int x = 0;
    int y = 0;
    /// Health.
    int h = -1;

    bool is_set_health() const { return h != -1; }

    ZR_CLASS(CommandForceSyncUnitData, Object, x, y, h);
};

/// The commands that the receiver missed and, for the client that lost its link, every unit by id.
class CommandForceSync : public Command {
public:
    HandshakeType handshake_type;
    std::vector<IntrusivePtr<GameplayCommand>> commands;
    std::map<int, CommandForceSyncUnitData> units;

    ZR_CLASS(CommandForceSync, Command, handshake_type, commands, units);
};

class CommandRestoreConnection : public Command {
public:
    HandshakeType handshake_type;

    ZR_CLASS(CommandRestoreConnection, Command, handshake_type);
};

} // namespace zr
