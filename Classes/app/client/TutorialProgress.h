#pragma once

#include <string>

/// Which tutorials the player has completed on this device.
class TutorialProgress {
public:
    /// The first tutorial, which opens area 1, and the one about chests.
    static constexpr const char* kDefault = "default";
    static constexpr const char* kChests = "chests";

    static bool isComplete(const std::string& name);
    static void markComplete(const std::string& name);
};
