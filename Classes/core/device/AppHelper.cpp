/*
 * Answers application-wide questions from three places: the hooks, the engine's director and the
 * settings store. The account's id and key are also kept in two variables here, filled at first
 * reading and changed together with the store. Music and sound switches go to the store first and
 * then to a hook, so the choice is kept even when no hook is set.
 */
#include "core/device/AppHelper.h"

#include "core/device/UserData.h"
#include "core/runtime/BuildSettings.h"
#include "engine/app/Director.h"

namespace {

constexpr const char* kUserId = "user_id";
constexpr const char* kAuthKey = "auth_key";
constexpr const char* kMusicOn = "me";
constexpr const char* kSoundOn = "se";

// Zero, like an empty key, means not read yet; without an account each call therefore asks the
// store again.
int cachedUserId = 0;
std::string cachedAuthKey;

} // namespace

AppHelper::Hooks& AppHelper::hooks() {
    static Hooks hooks;
    return hooks;
}

void AppHelper::restart() {
    if (hooks().restart)
        hooks().restart();
}

void AppHelper::exit() {
    engine::Director::shared().end();
}

void AppHelper::reportFailure(const std::string& reason) {
    observerFailure.notify(reason);
}

void AppHelper::openStorePage() {
    engine::Director::shared().view()->openUrl(BuildSettings::shared().storePage);
}

bool AppHelper::hasInternetConnection() {
    return hooks().hasInternetConnection && hooks().hasInternetConnection();
}

std::string AppHelper::getAppVersion() {
    return hooks().getAppVersion ? hooks().getAppVersion() : std::string();
}

int AppHelper::getUserId() {
    if (cachedUserId == 0)
        cachedUserId = UserData::shared().get<int>(kUserId);
    return cachedUserId;
}

void AppHelper::setUserId(int id) {
    // The assignment inside the call gives the cache and the store the same value.
    UserData::shared().write(kUserId, cachedUserId = id);
}

std::string AppHelper::getAuthKey() {
    if (cachedAuthKey.empty())
        cachedAuthKey = UserData::shared().get(kAuthKey);
    return cachedAuthKey;
}

void AppHelper::setAuthKey(const std::string& key) {
    UserData::shared().write(kAuthKey, cachedAuthKey = key);
}

void AppHelper::forgetCachedAccount() {
    cachedUserId = 0;
    cachedAuthKey.clear();
}

bool AppHelper::isMusicEnabled() {
    // On until a choice is stored.
    return UserData::shared().get(kMusicOn, true);
}

bool AppHelper::isSoundEnabled() {
    return UserData::shared().get(kSoundOn, true);
}

void AppHelper::switchMusic(bool on) {
    UserData::shared().write(kMusicOn, on);
    if (hooks().switchMusic)
        hooks().switchMusic(on);
}

void AppHelper::switchSound(bool on) {
    UserData::shared().write(kSoundOn, on);
    if (hooks().switchSound)
        hooks().switchSound(on);
}
