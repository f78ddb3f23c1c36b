#pragma once

#include "app/client/jobs/Job.h"

class SmartScene;

/// Waits for the player's consent, unless that is stored. A refusal ends the application.
class JobShowGdprWindow final : public Job {
public:
    explicit JobShowGdprWindow(SmartScene& scene) : _scene(scene) {}
    void execute() override;

private:
    SmartScene& _scene;
};

/// Makes an account when the device has none.
class JobRegistration final : public Job {
public:
    void execute() override;
};

/// Fetches the player's state. When the server itself says that there is no such player, it registers a new one, once;
/// a lost connection or an unreadable answer never costs the account.
class JobRequestUser final : public Job {
public:
    void execute() override;

private:
    void requestUser();
    void onUser();
    void registerAnew();

    bool _registrationTried = false;
};
