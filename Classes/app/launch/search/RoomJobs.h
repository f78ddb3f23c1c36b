#pragma once

#include "app/client/jobs/Job.h"
#include "core/runtime/TriggerTimer.h"

namespace zr {
class RealTimeLogic;
}

// The steps of a search that lead to a room with somebody in it. The search scene owns them, and the link that they
// use.

class JobConnect final : public Job {
public:
    explicit JobConnect(zr::RealTimeLogic& rooms) : _rooms(rooms) {}

    void execute() override;

private:
    zr::RealTimeLogic& _rooms;
};

class JobJoinRoom final : public Job {
public:
    enum class Role {
        /// Joins a room, or else creates one.
        stranger,
        /// Creates the room.
        inviter,
        /// Keeps asking for the inviter's room.
        invited,
    };

    JobJoinRoom(zr::RealTimeLogic& rooms, Role role) : _rooms(rooms), _role(role) {}

    void execute() override;

private:
    zr::RealTimeLogic& _rooms;
    Role _role;
};

/// Announces the player every second until somebody answers. Alone for 20 to 29 seconds, it gives up for a bot.
class JobWaitOpponent final : public Job {
public:
    JobWaitOpponent(zr::RealTimeLogic& rooms, bool waitForever) : _rooms(rooms), _waitForever(waitForever) {}

    void execute() override;
    void update(float dt) override;

    /// 0 until somebody has answered, and for a bot.
    int getOpponentId() const { return _opponentId; }
    /// In whole seconds.
    int getWaitDuration() const;

private:
    void sendWait();
    void runWithAi();
    void onEvent(int code, const std::string& text);

    zr::RealTimeLogic& _rooms;
    bool _waitForever;
    TriggerTimer _announcement;
    TriggerTimer _fallBack;
    int _opponentId = 0;
    bool _opponentJoined = false;
};
