#pragma once

#include "engine/app/View.h"
#include "engine/audio/SilentAudio.h"
#include "engine/render/NullDevice.h"

#include <chrono>

namespace engine {

/// No window, GL or sound device. Frames are fixed steps, as fast as they go, unless the director holds to real time.
class HeadlessView : public View {
public:
    explicit HeadlessView(Size frameSize) : _frameSize(frameSize) {}

    Size getFrameSize() const override { return _frameSize; }
    void setFrameSize(Size size) override { _frameSize = size; }
    RenderDevice& renderDevice() override { return _renderDevice; }
    AudioDevice& audioDevice() override { return _audioDevice; }

    float waitForFrame(float interval) override;
    void pumpEvents(Application&) override {}
    void present() override {}

    /// Both go to the log.
    void showMessageBox(const std::string& title, const std::string& text) override;
    void openUrl(const std::string& url) override;

private:
    Size _frameSize;
    NullDevice _renderDevice;
    SilentAudio _audioDevice;
    std::chrono::steady_clock::time_point _frameDue;
};

} // namespace engine
