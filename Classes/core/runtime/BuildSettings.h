#pragma once

#include <string>

/// What the publisher chose when building; cmake/BuildSettings.cmake describes each. Only tests change them.
struct BuildSettings {
    bool offline;
    int logLevel;
    std::string serverAddress;
    std::string roomsAppId;
    std::string deviceId;
    std::string storePage;
    std::string chatAddress;
    std::string chatDeveloperChannel;

    static BuildSettings& shared();
};
