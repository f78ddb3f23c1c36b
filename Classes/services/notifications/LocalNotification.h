#pragma once

#include <string>

/// Notifications that the game schedules on the phone itself.
class LocalNotification {
public:
    static void create(const std::string& id, int seconds, const std::string& title, const std::string& message);
    static void remove(const std::string& id);
    /// This platform asks for no permission.
    static void requestAuthorization() {}
};
