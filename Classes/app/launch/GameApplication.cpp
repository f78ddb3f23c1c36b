/*
 * Starts the game and tracks its sessions. The constructor takes the mode and window size from the
 * arguments; once the engine reports that launching is done, the hooks and registrations are put
 * in place, and then the window, the search paths and the loader scene follow. Going to the
 * background reports the session, and coming back begins a new one, with two time fields carrying
 * the state between these calls.
 */
#include "app/launch/GameApplication.h"

#include "app/client/BaseController.h"
#include "app/client/DeviceClock.h"
#include "app/client/Model.h"
#include "app/launch/ConnectFloors.h"
#include "app/launch/LoaderScene.h"
#include "app/launch/Registration.h"
#include "core/device/AppHelper.h"
#include "core/device/FileSystemUtils.h"
#include "core/device/UserData.h"
#include "core/runtime/AppArguments.h"
#include "engine/app/Director.h"
#include "engine/app/Window.h"
#include "engine/files/Files.h"
#include "services/analytics/Analytics.h"
#include "toolkit/layout/xmlLoader.h"
#include "toolkit/resources/AudioEngine.h"
#include "tutorial/autoplay/AutoTest.h"
#include "tutorial/developer/MakeupHelper.h"

namespace {

constexpr float kFramesPerSecond = 60;
/// What the session report says of a figure while there is no player.
constexpr int kUnknown = -1;

// An argument that converts to zero or less leaves the default in place, so the window cannot be
// given an empty or negative size this way.
void readArgument(const std::string& key, float& value) {
    if (const float given = strTo<float>(AppArguments::inst.get(key)); given > 0)
        value = given;
}

} // namespace

GameApplication::GameApplication() {
    const std::string mode = AppArguments::inst.get("-app_mode");
    // Only the two exact words select a special mode; a missing or misspelt one gives the normal
    // game.
    _appMode = mode == "editor" ? AppMode::editor : mode == "autotest" ? AppMode::autotest : AppMode::normal;
    readArgument("-width", WINDOW_WIDTH);
    readArgument("-height", WINDOW_HEIGHT);
    readArgument("-win_scale", WINDOW_SCALE);
}

void GameApplication::initGLContextAttrs() {
    // Kept in a static field because the static createWindow() reads it, so it has to be filled
    // before the window is opened.
    _context = {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool GameApplication::applicationDidFinishLaunching() {
    UserData::shared();
    connectFloors();
    registration();
    gameSpecificRegistration();
    xmlLoader::macros::set("PLATFORM_ANDROID", "yes");
    // The first layouts already use its command words.
    BaseController::shared();
    launch();
    if (_appMode == AppMode::autotest)
        AutoTest::leaveUnattended();
    if (AppArguments::inst.get("-overlay") == "makeup")
        MakeupHelper::create();
    centerWindow();
    _launchTime = DeviceClock::now();
    return true;
}

void GameApplication::launch() {
    createWindow();
    // The order matters: building the loader scene loads its layout at once and throws if that is
    // not found, so the design size and the search paths must be set first.
    configurePaths();
    engine::Director::shared().runScene(LoaderScene::launch());
}

void GameApplication::createWindow() {
    auto& director = engine::Director::shared();
    // A relaunch finds the view of the first launch and keeps it; only the settings below are
    // applied again.
    if (!director.view())
        director.setView(engine::openWindow({.title = "Ostravane", .size = getWindowSize(), .context = _context}));
    changeDesignResolution();
    director.setFrameInterval(1 / kFramesPerSecond);
    director.setDisplayStats(false);
}

void GameApplication::changeDesignResolution() {
    auto& director = engine::Director::shared();
    const engine::Size screen = director.view()->getFrameSize();
    // The height is fixed and the width follows the screen's shape. A window of 1440 by 810 gives
    // 1440 * 1080 / 810 = 1920, and a screen of 2400 by 1080 gives 2400.
    director.setDesignSize({screen.width * DESIGN_HEIGHT / screen.height, DESIGN_HEIGHT});
}

void GameApplication::configurePaths() {
    const std::string assets = FileSystemUtils::getAssetsPath();
    std::vector<std::string> paths;
    for (const char* folder : {PROJECT_NAME, "core"}) {
        // The empty kind adds the folder itself, so each folder yields four paths; with the assets
        // root that makes nine, the game's own listed before those of core.
        for (const char* kind : {"atlases", "textures", "plists", ""})
            paths.push_back(assets + folder + "/" + kind);
    }
    paths.push_back(assets);
    engine::Director::shared().files().setSearchPaths(paths);
}

void GameApplication::applicationDidEnterBackground() {
    // A repeated notice must not move the start of the pause or report the same session twice.
    if (_inBackgroundSince)
        return;
    _inBackgroundSince = DeviceClock::now();
    engine::Director::shared().stopAnimation();
    AudioEngine::shared().pauseAllEffects();
    AudioEngine::shared().pauseBackgroundMusic();
    reportSession();
}

void GameApplication::applicationWillEnterForeground() {
    // Without a recorded pause there is nothing to resume, and the optional read below would be
    // empty.
    if (!_inBackgroundSince)
        return;
    engine::Director::shared().startAnimation();
    AudioEngine::shared().resumeAllEffects();
    AudioEngine::shared().resumeBackgroundMusic();
    _launchTime = DeviceClock::now();
    // Observers get the length of the pause, and the exchange empties the field for the next one.
    // With a launch at 1000, a pause at 1300 and a return at 1500, the report says 300, observers
    // get 200, and the next session counts from 1500.
    MODEL().observerEnterForeground.notify(_launchTime - *std::exchange(_inBackgroundSince, std::nullopt));
}

void GameApplication::reportSession() const {
    const BaseController& controller = BaseController::shared();
    // The app can go to the background before the player is loaded, so the figures that need one
    // fall back to kUnknown.
    const zr::ModelUser* user = USER();
    const auto balance = [&](zr::Resource currency) {
        return user ? user->system_resources->resources.at(currency) : kUnknown;
    };
    Analytics::profile_session_status(
        DeviceClock::now() - _launchTime, controller.getCurrentSceneOrWindowName(), balance(zr::Resource::gems),
        balance(zr::Resource::gold), controller.getMatchesCountForSession(),
        user ? user->profile->game_counter : kUnknown, UserData::shared().getSessionNumber());
}
