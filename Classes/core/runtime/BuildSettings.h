#pragma once

#include <string>

/// What the publisher chose when building; cmake/BuildSettings.cmake describes each. Only tests change them.
struct BuildSettings {
    bool offline;
    std::string offlineKey;
    int logLevel;
    std::string serverAddress;
    std::string roomsAppId;
    std::string deviceId;
    std::string storePage;
    std::string chatAddress;
    std::string chatDeveloperChannel;
    std::string javaPackage;
    std::string analyticsKey;
    std::string gameAnalyticsKey;
    std::string gameAnalyticsSecret;
    std::string adsAppId;
    std::string crashReporterAppId;
    std::string graphHost;

    static BuildSettings& shared();
};
