/*
 * Hands the scheduling and removal of notifications to the Java class `LocalNotification`.
 */
#include "services/notifications/LocalNotification.h"

#include "services/JavaBind.h"

constexpr const char* kJavaClass = "LocalNotification";

void LocalNotification::create(const std::string& id, int seconds, const std::string& title,
                               const std::string& message) {
    // `seconds` moves from second place to last here, to match the `%d` that ends the format.
    JavaBind(kJavaClass, "create", "%s%s%s%d").call({id, title, message, seconds});
}

void LocalNotification::remove(const std::string& id) {
    JavaBind(kJavaClass, "remove", "%s").call({id});
}
