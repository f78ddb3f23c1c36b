#pragma once

#include "app/client/jobs/Job.h"

namespace zr {
class CommandBase;
}

class SmartScene;

/// Waits for the player's consent, unless that is stored. A refusal ends the application.
class JobShowGdprWindow final : public Job {
public:
    explicit JobShowGdprWindow(SmartScene& scene) : _scene(scene) {}
    void execute() override;

private:
    SmartScene& _scene;
};

/// Makes an account when the device has none. An answer without the account is as fatal as a refusal.
class JobRegistration final : public Job {
public:
    void execute() override;

private:
    bool _answered = false;
};

/// Fetches the player's state. When the server itself says that there is no such player, it registers a new one, once;
/// an answer that brings no player counts as such a refusal. A lost connection or an unreadable answer never costs the
/// account.
class JobRequestUser final : public Job {
public:
    void execute() override;

private:
    void requestUser();
    void onUser();
    void registerAnew();
    void onAnswer(zr::CommandBase* answer);

    bool _registrationTried = false;
    bool _awaitingAnswer = false;
};
