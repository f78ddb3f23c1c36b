#pragma once

#include "base/Size.h"

#include <memory>
#include <string>

namespace engine {

class Application;
class AudioDevice;
class RenderDevice;

/// Where the game is shown and heard, and where its input and its time come from: a window, or nothing at all.
class View {
public:
    virtual ~View() = default;

    /// In pixels.
    virtual Size getFrameSize() const = 0;
    virtual void setFrameSize(Size size) = 0;
    virtual RenderDevice& renderDevice() = 0;
    virtual AudioDevice& audioDevice() = 0;

    /// Returns when the next frame is due, with the time that it stands for.
    virtual float waitForFrame(float interval) = 0;
    /// Passes input on to the director's dispatcher, and changes of state to `application`.
    virtual void pumpEvents(Application& application) = 0;
    virtual void present() = 0;

    virtual void showMessageBox(const std::string& title, const std::string& text) = 0;
    virtual void openUrl(const std::string& url) = 0;
};

} // namespace engine
