#pragma once

#include "core/runtime/Observer.h"

#include <functional>
#include <string>

/// What the screens ask of the application as a whole.
class AppHelper {
public:
    /// The calls that go up the floors; `connectFloors()` in app/launch fills them. An empty one does nothing.
    struct Hooks {
        std::function<void()> restart;
        std::function<void(bool)> switchMusic;
        std::function<void(bool)> switchSound;
        std::function<bool()> hasInternetConnection;
        std::function<std::string()> getAppVersion;
    };
    static Hooks& hooks();

    /// Starts again from the loader scene, within this process.
    static void restart();
    static void exit();
    /// For a failure that the game survives and a scripted run must not; it tells `observerFailure`.
    static void reportFailure(const std::string& reason);
    static inline Observer<void(const std::string& reason)> observerFailure;
    static void openStorePage();

    static std::string getPlatformName() { return "android"; }
    static bool hasInternetConnection();
    static std::string getAppVersion();

    /// The player's account at the server; 0 and empty before registration. They outlast `UserData::clear`.
    static int getUserId();
    static void setUserId(int id);
    static std::string getAuthKey();
    static void setAuthKey(const std::string& key);
    /// Reads the account from the settings again at its next use.
    static void forgetCachedAccount();

    static bool isMusicEnabled();
    static void musicEnable() { switchMusic(true); }
    static void musicDisable() { switchMusic(false); }
    static bool isSoundEnabled();
    static void soundEnable() { switchSound(true); }
    static void soundDisable() { switchSound(false); }

private:
    static void switchMusic(bool on);
    static void switchSound(bool on);
};
