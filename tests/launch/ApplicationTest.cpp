/*
 * Checks how the application starts: the mode it takes from the command line, the size of its
 * design area, and the links between the settings, the sound and the phone. The mode is checked on
 * bare application objects, while the other tests launch the whole game.
 */
#include "core/device/AppHelper.h"
#include "core/runtime/AppArguments.h"
#include "engine/audio/Audio.h"
#include "support/base/Kept.h"
#include "support/launch/GameTest.h"
#include "toolkit/resources/AudioEngine.h"

namespace {

// The mode is static and is settled when an application is made, so each case parses its arguments
// first and then makes a new one. Case counts: "Editor" gives the normal mode, as an empty word
// does.
TEST(ApplicationMode, ComesFromTheExactWord) {
    const support::Kept commandLine(AppArguments::inst);
    const std::pair<const char*, AppMode> cases[] = {{"editor", AppMode::editor},
                                                     {"autotest", AppMode::autotest},
                                                     {"Editor", AppMode::normal},
                                                     {"", AppMode::normal}};
    for (const auto& [word, mode] : cases) {
        const char* const arguments[] = {"ostravane", "-app_mode", word};
        AppArguments::inst.parse(3, arguments);
        const GameApplication application;
        EXPECT_EQ(GameApplication::getAppMode(), mode) << word;
    }
    GameApplication::changeAppMode(AppMode::normal);
}

class Application : public support::GameTest {};

TEST_F(Application, AWideScreenKeepsItsShapeAtTheDesignHeight) {
    launch({.pixels = {2400, 1080}});
    // The height is 1080 and the width follows the screen's 20:9 shape, rather than being fitted
    // to a fixed width.
    EXPECT_EQ(director().getDesignSize(), engine::Size(2400, 1080));
}

// The settings and the phone's answers sit below the sound and the phone's bridge; the launch connects them.
TEST_F(Application, TheSoundSwitchReachesThePlayingSoundsAndThePhoneTellsTheVersion) {
    launch();
    // Looped, so that it is still playing when the switch is turned. The switch must reach a sound
    // already under way, not only those that start later.
    const int effect = AudioEngine::shared().playEffect("audio/sound/window_open.mp3", true);
    AppHelper::soundDisable();
    EXPECT_EQ(director().audio().getVolume(effect), 0);
    AppHelper::soundEnable();
    EXPECT_GT(director().audio().getVolume(effect), 0);
    EXPECT_EQ(AppHelper::getAppVersion(), "1.8");
}

} // namespace
