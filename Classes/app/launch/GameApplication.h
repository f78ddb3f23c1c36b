#pragma once

#include "base/Size.h"
#include "engine/app/Application.h"

#include <optional>

enum class AppMode { normal = 0, editor = 1, autotest = 3 };

/// The game as the engine starts it: it sets everything up, runs the loader, and reports each session as it ends.
class GameApplication final : public engine::Application {
public:
    static constexpr const char* PROJECT_NAME = "quarvel";
    static constexpr float DESIGN_HEIGHT = 1080;
    // The window's size in pixels is the first two times the third.
    static inline float WINDOW_WIDTH = 1920;
    static inline float WINDOW_HEIGHT = 1080;
    static inline float WINDOW_SCALE = 0.75f;

    /// Reads "-app_mode", "-width", "-height" and "-win_scale".
    GameApplication();

    static AppMode getAppMode() { return _appMode; }
    static void changeAppMode(AppMode mode) { _appMode = mode; }
    static engine::Size getWindowSize() { return engine::Size(WINDOW_WIDTH, WINDOW_HEIGHT) * WINDOW_SCALE; }

    /// Opens a window, unless the director has a view already, and runs the start-up chain.
    static void launch();

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    static void createWindow();
    static void changeDesignResolution();
    static void configurePaths();
    /// The engine opens its window in the middle of the screen by itself.
    static void centerWindow() {}
    void reportSession() const;

    static inline AppMode _appMode = AppMode::normal;
    static inline engine::ContextAttributes _context;
    int _launchTime = 0;
    std::optional<int> _inBackgroundSince;
};
