/*
 * Connects the phone layer with the game at start-up. One function has the four services register
 * the natives that Java calls; the other describes the game to the desktop phone as a set of
 * values and callbacks.
 */
#include "services/PhoneBridge.h"

#include "core/runtime/BuildSettings.h"
#include "core/runtime/Log.h"
#include "engine/app/Director.h"
#include "model/general/DataParams.h"
#include "services/ads/AdsServiceUnity.h"
#include "services/analytics/Analytics.h"
#include "services/notifications/RemoteNotificationService.h"
#include "services/social/SocialServiceFacebook.h"

namespace {

void runLater(float seconds, std::function<void()> function) {
    static unsigned timers = 0;
    // The address of the counter serves as the shared owner of these timers, and the growing
    // number gives each its own key: "1", then "2". With one fixed key, timers waiting at the same
    // time could not be told apart.
    engine::Director::shared().scheduler().schedule(&timers, std::to_string(++timers), engine::Timing::once(seconds),
                                                    [function = std::move(function)](float) { function(); });
}

} // namespace

void registerPhoneNatives() {
    AdsServiceUnity::registerNatives();
    Analytics::registerNatives();
    RemoteNotificationService::registerNatives();
    SocialServiceFacebook::registerNatives();
}

phone::DesktopPhone::Host desktopPhoneHost() {
    return {.package = BuildSettings::shared().javaPackage,
            .appVersion = zr::DataParams::APP_VERSION,
            .log = [](const std::string& line) { Log::info("%s", line.c_str()); },
            .later = runLater};
}
