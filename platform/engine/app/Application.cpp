/*
 * Carries the game from launch to exit, and works out the user's language. Launching must set a
 * view, as the loop waits on it before each frame.
 */
#include "engine/app/Application.h"

#include "engine/app/Director.h"

#include <cstdlib>

namespace engine {

int Application::run() {
    Director& director = Director::shared();
    initGLContextAttrs();
    if (!applicationDidFinishLaunching())
        return EXIT_FAILURE;

    while (!director.hasEnded()) {
        const float dt = director.view()->waitForFrame(director.getFrameInterval());
        director.view()->pumpEvents(*this);
        // Events are handled even while nothing animates.
        if (director.isAnimating())
            director.step(dt);
    }
    const int exitCode = director.getExitCode();
    director.shutDown();
    return exitCode;
}

std::string deviceLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string locale = value ? value : "";
        // "de_DE.UTF-8" gives "de"; "C" gives "en". An empty variable passes the question to the
        // next.
        if (!locale.empty())
            return locale.find_first_of("_.") == 2 || locale.size() == 2 ? locale.substr(0, 2) : "en";
    }
    return "en";
}

} // namespace engine
