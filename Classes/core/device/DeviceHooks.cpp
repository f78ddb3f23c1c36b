/*
 * Connects the runtime to the engine through two callbacks; each looks up the director when it
 * runs, so connecting itself does not touch the engine.
 */
#include "core/device/DeviceHooks.h"

#include "core/device/AppHelper.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Slack.h"
#include "engine/app/Director.h"
#include "engine/http/HttpClient.h"

void connectDevice() {
    setScreenSizeProvider([] { return engine::Director::shared().getDesignSize(); });
    Slack::setTransport(
        [](const std::string& address, int readTimeoutSeconds) {
            engine::Director::shared().http().send({address, std::nullopt, readTimeoutSeconds});
        },
        AppHelper::getPlatformName());
}
