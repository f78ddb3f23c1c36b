/*
 * Fills the callback slots of the lower modules with functions that reach the launch code, the
 * director, the Java side and the analytics. Nearly all of it is plain assignment or registration,
 * so the work happens later, when a lower module calls its slot. The scene changes among these
 * callbacks go through one helper that hands a LoaderScene chain to the director. GameApplication
 * installs the set before it launches the first chain, whose jobs may already need it.
 */
#include "app/launch/ConnectFloors.h"

#include "app/client/BaseController.h"
#include "app/client/TutorialProgress.h"
#include "app/launch/GameApplication.h"
#include "app/launch/LoaderScene.h"
#include "core/device/AppHelper.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Slack.h"
#include "engine/app/Director.h"
#include "engine/http/HttpClient.h"
#include "model/conditions/ConditionKinds.h"
#include "scenes/battle/developer/CheatWidget.h"
#include "services/JavaBind.h"
#include "services/PhoneBridge.h"
#include "services/analytics/Analytics.h"
#include "toolkit/nodes/SmartScene.h"
#include "toolkit/resources/AudioEngine.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/autoplay/AutoTest.h"
#include "tutorial/developer/MakeupHelper.h"

namespace {

void run(const IntrusivePtr<LoaderScene>& scene) {
    engine::Director::shared().runScene(scene);
}

void connectRuntime() {
    // The size is read at each call and not stored here, because the design resolution is set only
    // after these hooks are installed.
    setScreenSizeProvider([] { return engine::Director::shared().getDesignSize(); });
    Slack::setTransport(
        [](const std::string& address, int readTimeoutSeconds) {
            engine::Director::shared().http().send({address, std::nullopt, readTimeoutSeconds});
        },
        AppHelper::getPlatformName());
    zr::ConditionTutorialComplete::set_answerer(TutorialProgress::isComplete);
}

void connectDevice() {
    AppHelper::Hooks& application = AppHelper::hooks();
    application.restart = [] {
        // The tutorial helper and the controller are shared objects that outlive a scene, so they
        // are cleared before the new start-up chain is built; otherwise it would begin with state
        // from the previous run.
        TutorialHelper::shared().clear();
        BaseController::shared().clear();
        run(LoaderScene::launch());
    };
    application.switchMusic = [](bool on) { AudioEngine::shared().musicEnabled(on); };
    application.switchSound = [](bool on) { AudioEngine::shared().soundEnabled(on); };
    application.hasInternetConnection = [] { return JavaBind("AppActivity", "hasInternetConnection").callForBool(); };
    application.getAppVersion = [] { return JavaBind("AppActivity", "getAppVersion").callForText(); };
    registerPhoneNatives();
}

void connectToolkit() {
    SmartScene::reportVisit = Analytics::screen_visited;
    // Not upward: the switches are the settings' business, and the wrapper asks for them through these.
    AudioEngine::callback_isMusicEnabled(AppHelper::isMusicEnabled);
    AudioEngine::callback_isSoundEnabled(AppHelper::isSoundEnabled);
}

void connectClient() {
    BaseController::Hooks& controller = BaseController::hooks();
    controller.runTitle = [] { run(LoaderScene::title()); };
    // If the search cannot be initialised, LoaderScene hands back the title chain instead, so this
    // may lead to the title.
    controller.runSearch = [](int area, bool waitForever, bool withBot) {
        run(LoaderScene::searchOpponent(area, waitForever, withBot));
    };
    controller.runFriendlyBattle = [](int friendId, bool master) {
        run(LoaderScene::friendlyBattle(friendId, master));
    };
    controller.clearTutorial = [] { TutorialHelper::shared().clear(); };
}

void connectScenesAndTutorial() {
    CheatWidget::runAutoTest = [](const std::string& scenario) { AutoTest::run(scenario); };
    // This changes the stored mode and starts no scene. The last callback of LoaderScene::launch()
    // reads the mode when it runs, so a later launch takes the normal branch.
    AutoTest::enterNormalMode = [] { GameApplication::changeAppMode(AppMode::normal); };
    MakeupHelper::relaunch = GameApplication::launch;
}

} // namespace

void connectFloors() {
    connectRuntime();
    connectDevice();
    connectToolkit();
    connectClient();
    connectScenesAndTutorial();
}
