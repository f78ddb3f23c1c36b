/*
 * Keeps one boolean for each tutorial under a prefixed key, so "chests" is stored as
 * "tutorial_complete_chests".
 */
#include "app/client/TutorialProgress.h"

#include "core/device/UserData.h"

constexpr const char* kKeyPrefix = "tutorial_complete_";

bool TutorialProgress::isComplete(const std::string& name) {
    return UserData::shared().get<bool>(kKeyPrefix + name);
}

void TutorialProgress::markComplete(const std::string& name) {
    UserData::shared().write(kKeyPrefix + name, true);
}
