/*
 * Imitates playback by counting down the length of each sound, worked out from its MP3 bytes.
 * `play` does this once for each path and remembers the result, failures included, so a file that
 * cannot be decoded is read and logged only once.
 */
#include "engine/audio/SilentAudio.h"

#include "base/Log.h"
#include "engine/app/Director.h"
#include "engine/files/Files.h"

#include <limits>

namespace engine {

namespace {

class SilentVoice : public Voice {
public:
    explicit SilentVoice(float duration) : _left(duration) {}

    void setVolume(float) override {}
    void setPaused(bool) override {}
    bool advance(float dt) override { return (_left -= dt) > 0; }

private:
    float _left;
};

/// From the bit rate in the first frame's header, which is exact for the constant rates that our sounds have.
std::optional<float> mp3Duration(const std::string& bytes) {
    constexpr int kKilobits[2][16] = {{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
                                      {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0}};
    const std::size_t frame = bytes.find('\xFF');
    // All four header bytes must be there, and the mask checks the remaining sync bits it covers
    // together with the bits for Layer III.
    if (frame == std::string::npos || frame + 4 > bytes.size() || (bytes[frame + 1] & 0xE6) != 0xE2)
        return std::nullopt;
    const bool isVersion1 = (bytes[frame + 1] & 0x08) != 0;
    const int kilobits = kKilobits[isVersion1][bytes[frame + 2] >> 4 & 0xF];
    if (kilobits == 0)
        return std::nullopt;
    // At 128 kilobits, 160,000 bytes from the frame onwards are 1,280,000 bits, or 10 seconds.
    return static_cast<float>(bytes.size() - frame) * 8 / (1000.f * static_cast<float>(kilobits));
}

} // namespace

std::unique_ptr<Voice> SilentAudio::play(const std::string& fullPath, bool loop, float) {
    const auto [entry, isNew] = _durations.try_emplace(fullPath);
    if (isNew && !(entry->second = mp3Duration(Director::shared().files().read(fullPath).value_or(""))))
        log("Cannot decode the sound %s", fullPath.c_str());
    if (!entry->second)
        return nullptr;
    // Taking time from infinity leaves infinity, so a looped voice never reports its end.
    return std::make_unique<SilentVoice>(loop ? std::numeric_limits<float>::infinity() : *entry->second);
}

} // namespace engine
