#pragma once

#include <string>

/// Obtains the token by which the server can send push notifications to this phone.
class IRemoteNotificationService {
public:
    virtual ~IRemoteNotificationService() = default;

    virtual void init() = 0;
    virtual void onReceiveRegistrationToken(const std::string& token) = 0;
    virtual void onFailToRegisterForRemoteNotificationsWithError() = 0;
    /// Empty until one has arrived.
    virtual const std::string& getToken() const = 0;
};
