#pragma once

#include "model/framework/Object.h"

namespace zr {

class IVisitorGameplayCommand;

/// Root of everything that passes between the two clients of a battle.
class Command : public Object {
public:
    ZR_CLASS(Command, Object);
};

/// One action in a battle, sent to the other client or recorded for a bot; the kinds are in GameplayCommands.h.
class GameplayCommand : public Command {
public:
    /// Online: the sender's sequence number, from 1.
    int command_id = 0;
    /// In a recording: the battle time, in seconds.
    float time = 0;

    virtual void accept(IVisitorGameplayCommand* visitor);

    ZR_CLASS(GameplayCommand, Command, command_id, time);
};

/// The recording of one player's orders.
class GameplayCommandSequence : public Command {
public:
    std::vector<IntrusivePtr<GameplayCommand>> commands;

    ZR_CLASS(GameplayCommandSequence, Command, commands);
};

} // namespace zr
