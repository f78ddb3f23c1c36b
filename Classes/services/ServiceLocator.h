/*
 * Keeps one shared pointer for each of three phone services, behind their interfaces. Start-up
 * code sets them and the rest of the game asks for them, so a getter used too early yields an
 * empty pointer.
 */
#pragma once

#include "core/runtime/Singlton.h"

#include <memory>

// Declarations are enough for shared pointers, so users of the locator include only the interfaces
// they call.
class IAdsService;
class IRemoteNotificationService;
class ISocialService;

/// Holds the phone's services. Each is empty until start-up has made it.
class ServiceLocator : public Singlton<ServiceLocator> {
public:
    // Returns a reference to the stored pointer; copy it to keep the service alive if the setter
    // may replace it.
    const std::shared_ptr<IAdsService>& getAdsService() const { return _ads; }
    const std::shared_ptr<ISocialService>& getSocialService() const { return _social; }
    const std::shared_ptr<IRemoteNotificationService>& getRemoteNotificationService() const { return _notifications; }

    void setAdsService(std::shared_ptr<IAdsService> service) { _ads = std::move(service); }
    void setSocialService(std::shared_ptr<ISocialService> service) { _social = std::move(service); }
    void setRemoteNotificationService(std::shared_ptr<IRemoteNotificationService> service) {
        _notifications = std::move(service);
    }

private:
    std::shared_ptr<IAdsService> _ads;
    std::shared_ptr<ISocialService> _social;
    std::shared_ptr<IRemoteNotificationService> _notifications;
};
