#pragma once

#include "engine/audio/AudioDevice.h"

#include <map>
#include <optional>

namespace engine {

/// Plays nothing, but takes as long over it as the sound would.
class SilentAudio : public AudioDevice {
public:
    std::unique_ptr<Voice> play(const std::string& fullPath, bool loop, float volume) override;

private:
    std::map<std::string, std::optional<float>> _durations;
};

} // namespace engine
