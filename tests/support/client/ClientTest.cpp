/*
 * Sets up a client that runs without a real phone or network, and records what it reports or asks
 * to launch as plain text. The phone layer comes first, then the shipped data, services and hooks,
 * then the user, and last the scene, which needs them all. Time comes from a counter in the
 * fixture, so it moves only when a test moves it.
 */
#include "support/client/ClientTest.h"

#include "app/client/DeviceClock.h"
#include "app/client/UpdateManager.h"
#include "core/device/AppHelper.h"
#include "core/runtime/BuildSettings.h"
#include "services/PhoneBridge.h"
#include "services/ServiceLocator.h"
#include "services/ads/AdsServiceUnity.h"
#include "services/social/SocialServiceFacebook.h"
#include "support/model/GameData.h"
#include "toolkit/resources/Localization.h"

namespace support {

namespace {

// The host keeps a reference to `log`, so the string must outlive the phone built from it.
phone::DesktopPhone::Host hostLoggingTo(std::string& log) {
    auto host = desktopPhoneHost();
    host.log = [&log](const std::string& line) { log += line + '\n'; };
    return host;
}

} // namespace

// `phoneLog` is declared before `phone`, so it exists before the host refers to it and is
// destroyed after the phone.
PhoneTest::PhoneTest() : phone(hostLoggingTo(phoneLog)) {
    registerPhoneNatives();
}

PhoneTest::~PhoneTest() {
    // A scene reports its visit as it goes, so it must go while there is a phone.
    director().shutDown();
}

ClientTest::ClientTest() {
    DeviceClock::setSource([this] { return _deviceTime; });
    BuildSettings::shared().offline = true;
    loadShippedData();
    Localization::shared().set("en");
    ServiceLocator::shared().setAdsService(std::make_shared<AdsServiceUnity>());
    ServiceLocator::shared().setSocialService(std::make_shared<SocialServiceFacebook>());

    BaseController::hooks() = {.runTitle = [this] { sceneRequests.emplace_back("title"); },
                               .runSearch =
                                   [this](int area, bool, bool withBot) {
                                       sceneRequests.push_back("search " + toStr(area) + (withBot ? " bot" : ""));
                                   },
                               .runFriendlyBattle =
                                   [this](int id, bool master) {
                                       sceneRequests.push_back("friendly " + toStr(id) + (master ? " master" : ""));
                                   },
                               .clearTutorial = [] {}};

    AppHelper::setUserId(1);
    AppHelper::setAuthKey("key-of-the-test");
    // `user()` dereferences the model's user, so this must precede the calls below; likewise the
    // id must be set in `AppHelper` before it is copied from there.
    MODEL().user = make_intrusive<zr::ModelUser>();
    user().initialize(kStartTime, "Player");
    user().id = AppHelper::getUserId();
    startClient();
}

ClientTest::~ClientTest() {
    director().shutDown();
    // The source captures this fixture, so it is removed before the fixture goes, after the scene
    // that may still ask for the time.
    DeviceClock::setSource({});
}

void ClientTest::startClient() {
    controller().clear();
    const auto smartScene = engine::make<SmartScene>();
    const auto mainLayer = engine::make<engine::Layer>();
    smartScene->addChild(mainLayer);
    smartScene->addToMainStack(mainLayer);
    run(smartScene);
}

void ClientTest::useRealDrawing(engine::Size pixels) {
    // The base restarts the engine with a plain scene, so the `SmartScene` and its main layer have
    // to be built again.
    EngineTest::useRealDrawing(pixels);
    startClient();
}

void ClientTest::useHeadless(engine::Size pixels) {
    EngineTest::useHeadless(pixels);
    startClient();
}

void ClientTest::advanceClock(int seconds) {
    _deviceTime += seconds;
    MODEL().set_time(CURRENT_TIME() + seconds);
    // A step of zero lets the managers react to the new time without any frame time passing.
    controller().getUpdateManager().update(0);
}

} // namespace support
