#pragma once

#include "engine/app/Application.h"
#include "engine/app/View.h"

#include <stdexcept>

namespace engine {

struct WindowSettings {
    std::string title;
    /// In pixels.
    Size size;
    ContextAttributes context = {};
    /// Real drawing and mixing with no display or speakers, for tests and tools.
    bool offscreen = false;
};

/// Its text says what went wrong, and what to do about it.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A resizable window in which the left mouse button is a finger and Escape is the back key. Minimising it sends the
/// application to the background. Throws `WindowError`.
std::unique_ptr<View> openWindow(const WindowSettings& settings);

} // namespace engine
