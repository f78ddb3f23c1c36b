#pragma once

#include <string>

namespace engine {

/// The size of a GL context's channels, in bits.
struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

/// What a game derives from to be started, and told when it leaves and regains the screen.
class Application {
public:
    virtual ~Application() = default;

    virtual void initGLContextAttrs() = 0;
    /// Sets the director's view and first scene; false gives up.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    /// Launches, then runs frames until the director ends. Gives the process's exit code.
    int run();
};

/// The user's language as a two-letter code, "en" when the environment names none.
std::string deviceLanguage();

} // namespace engine
