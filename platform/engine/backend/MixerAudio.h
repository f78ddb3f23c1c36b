#pragma once

#include "engine/audio/AudioDevice.h"

namespace engine {

/// The machine's sound device; without one, a log line and silence.
std::unique_ptr<AudioDevice> openAudioDevice();

} // namespace engine
