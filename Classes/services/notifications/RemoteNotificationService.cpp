/*
 * Links the Java class `FirebaseImpl` to the live service object: `init` calls into Java, and the
 * registered natives carry the token or the failure back to the observers.
 */
#include "services/notifications/RemoteNotificationService.h"

#include "services/JavaBind.h"

constexpr const char* kJavaClass = "FirebaseImpl";

void RemoteNotificationService::registerNatives() {
    JavaBind::registerNative(kJavaClass, "onReceiveToken", [](const phone::Arguments& arguments) {
        // The service is looked up at the time of the call; without one, the token is dropped.
        if (auto* service = live())
            service->onReceiveRegistrationToken(std::get<std::string>(arguments.at(0)));
    });
    JavaBind::registerNative(kJavaClass, "onFailedReceiveToken", [](const phone::Arguments&) {
        if (auto* service = live())
            service->onFailToRegisterForRemoteNotificationsWithError();
    });
}

void RemoteNotificationService::init() {
    JavaBind(kJavaClass, "init").call();
}

void RemoteNotificationService::onReceiveRegistrationToken(const std::string& token) {
    // Stored before the notification, so an observer that calls `getToken` already gets the new
    // token.
    _token = token;
    observerTokenReceived.notify(_token);
}
