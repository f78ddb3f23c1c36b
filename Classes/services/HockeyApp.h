#pragma once

#include <string>

/// The crash reporter. On this platform the Java side starts it, so there is nothing left to do here.
class HockeyApp {
public:
    static void initCrashes(const std::string& /*applicationId*/) {}
};
