#pragma once

#include "app/client/transport/RequestManager.h"
#include "core/runtime/Singlton.h"

/// Takes the game server's place by running a request's own rules.
class ServerDummy final : public Singlton<ServerDummy> {
public:
    /// Empty when the rules changed nothing.
    IntrusivePtr<zr::CommandBase> request(const IntrusivePtr<zr::Request>& request);
};

/// Answers every request inside the game, before `send` returns.
class RequestManagerOffline final : public RequestManager {
public:
    using RequestManager::RequestManager;

    bool runsRulesLocally() const override { return true; }

private:
    void sendToServer(const IntrusivePtr<zr::Request>& request) override;
};
