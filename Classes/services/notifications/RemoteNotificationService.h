#pragma once

#include "core/runtime/Observer.h"
#include "services/LiveService.h"
#include "services/notifications/IRemoteNotificationService.h"

/// The push token through the Java class `FirebaseImpl`. After `init`, one of the two observers fires.
class RemoteNotificationService final : public IRemoteNotificationService,
                                        public LiveService<RemoteNotificationService> {
public:
    static void registerNatives();

    void init() override;
    void onReceiveRegistrationToken(const std::string& token) override;
    void onFailToRegisterForRemoteNotificationsWithError() override { observerTokenFailed.notify(); }
    const std::string& getToken() const override { return _token; }

    Observer<void(const std::string&)> observerTokenReceived;
    Observer<void()> observerTokenFailed;

private:
    std::string _token;
};
