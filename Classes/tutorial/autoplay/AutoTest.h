#pragma once

#include <functional>
#include <string>

/// Lets the game play itself: a scenario is a tutorial whose auto-play steps drive the screens and end the process.
class AutoTest {
public:
    /// Makes the start-up chain lead to the title scene and its tutorials; app/launch fills it.
    static inline std::function<void()> enterNormalMode;

    /// For a process that nobody watches, before start-up: a failure ends it, and consent is given when asked for.
    static void leaveUnattended();

    /// "tutorial" forgets the player and starts again as a new one, at double speed. Any other name is a tutorial's.
    static void run(const std::string& scenario);
    /// The scenario of the command line, unless a run has started already.
    static void run();

private:
    static inline bool _started = false;
};
