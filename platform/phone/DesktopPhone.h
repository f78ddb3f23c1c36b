#pragma once

#include "phone/JavaSide.h"

#include <optional>

namespace phone {

/// Answers for the phone's services on a desktop, while it lives. Nothing leaves the machine: reports go to the log,
/// and a video is a short pause.
class DesktopPhone {
public:
    /// What it needs from the program that it runs in.
    struct Host {
        std::string package;
        std::string appVersion;
        std::function<void(const std::string& line)> log;
        std::function<void(float seconds, std::function<void()>)> later;
    };

    /// How the services answer. Tests change it.
    struct Script {
        bool online = true;
        bool videoAvailable = true;
        /// The natives of "AdsWrapper" that follow the pause, in order.
        std::vector<std::string> rewardedVideoEnding{"rewardedVideoFinished", "rewardedVideoClosed"};
        std::optional<std::string> pushToken;
        /// The native of "FacebookImpl" that answers a login.
        std::string loginOutcome = "onLogInError";
        std::string accessToken;
    };

    static constexpr float kVideoSeconds = 1;

    explicit DesktopPhone(Host host);
    DesktopPhone(const DesktopPhone&) = delete;
    DesktopPhone& operator=(const DesktopPhone&) = delete;
    ~DesktopPhone();

    Script script;

private:
    void defineActivity();
    void defineAds();
    void defineAnalytics();
    void defineNotifications();
    void defineSocial();

    void define(const char* className, const char* name, const char* signature, JavaSide::Method method) const;
    void defineAction(const char* className, const char* name, const char* signature,
                      std::function<void()> action) const;
    /// A method that only writes its call to the log; never one that is given a key.
    void defineReport(const char* className, const char* name, const char* signature) const;
    void callBack(const char* className, const std::string& native, const Arguments& arguments = {}) const;
    void playVideo(const char* shown, std::vector<std::string> ending) const;

    Host _host;
};

} // namespace phone
