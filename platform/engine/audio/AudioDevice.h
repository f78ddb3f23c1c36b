#pragma once

#include <memory>
#include <string>

namespace engine {

/// One play of a sound. Destroying it stops the sound.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void setVolume(float volume) = 0;
    virtual void setPaused(bool paused) = 0;
    /// Told of the time that has passed while it was not paused; false once the sound has ended.
    virtual bool advance(float dt) = 0;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Null when the file is no sound, or no voice is free.
    virtual std::unique_ptr<Voice> play(const std::string& fullPath, bool loop, float volume) = 0;
};

} // namespace engine
