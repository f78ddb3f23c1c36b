#include "engine/backend/MixerAudio.h"

#include "base/Log.h"
#include "engine/audio/SilentAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <bitset>
#include <filesystem>
#include <map>
#include <set>

namespace engine {

namespace {

/// The file is closed here, since the mixer leaves some damaged ones open.
Mix_Chunk* loadChunk(const std::string& path) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(path.c_str(), "rb"), SDL_RWclose);
    return file ? Mix_LoadWAV_RW(file.get(), SDL_FALSE) : nullptr;
}

constexpr int kVoices = 64;
constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
/// A larger file is music, and streams from the disk: decoded whole, a track takes some ten megabytes.
constexpr std::uintmax_t kStreamedFileBytes = 256 * 1024;
/// A decoded sound longer than this, some six seconds, is let go once nothing plays it.
constexpr Uint32 kLongestKeptBytes = 1 << 20;

int mixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

/// A channel stays its voice's until the voice goes, even after the sound has ended.
using Channels = std::bitset<kVoices>;

class MixerVoice : public Voice {
public:
    MixerVoice(Channels& taken, int channel) : _taken(taken), _channel(channel) { _taken.set(_channel); }
    ~MixerVoice() override {
        Mix_HaltChannel(_channel);
        _taken.reset(_channel);
    }

    void setVolume(float volume) override { Mix_Volume(_channel, mixerVolume(volume)); }
    void setPaused(bool paused) override { paused ? Mix_Pause(_channel) : Mix_Resume(_channel); }
    bool advance(float) override { return Mix_Playing(_channel) != 0; }

private:
    Channels& _taken;
    int _channel;
};

/// The mixer streams one file at a time.
class StreamVoice : public Voice {
public:
    StreamVoice(Mix_Music* music, bool& streaming) : _music(music), _streaming(streaming) { _streaming = true; }
    ~StreamVoice() override {
        Mix_HaltMusic();
        Mix_FreeMusic(_music);
        _streaming = false;
    }

    void setVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }
    void setPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    bool advance(float) override { return Mix_PlayingMusic() != 0; }

private:
    Mix_Music* _music;
    bool& _streaming;
};

class MixerAudio : public AudioDevice {
public:
    MixerAudio() { Mix_AllocateChannels(kVoices); }
    ~MixerAudio() override {
        _sounds.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::unique_ptr<Voice> play(const std::string& fullPath, bool loop, float volume) override {
        std::error_code unreadable;
        if (!_streaming && std::filesystem::file_size(fullPath, unreadable) > kStreamedFileBytes && !unreadable) {
            if (Mix_Music* music = Mix_LoadMUS(fullPath.c_str())) {
                auto voice = std::make_unique<StreamVoice>(music, _streaming);
                voice->setVolume(volume);
                return Mix_PlayMusic(music, loop ? -1 : 1) == 0 ? std::move(voice) : nullptr;
            }
        }
        forgetLongSilentSounds();
        Mix_Chunk* sound = load(fullPath);
        int channel = 0;
        while (channel < kVoices && _taken[channel])
            ++channel;
        if (!sound || channel == kVoices)
            return nullptr;
        auto voice = std::make_unique<MixerVoice>(_taken, channel);
        voice->setVolume(volume);
        return Mix_PlayChannel(channel, sound, loop ? -1 : 0) >= 0 ? std::move(voice) : nullptr;
    }

private:
    using SoundPtr = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    Mix_Chunk* load(const std::string& path) {
        if (!_sounds.contains(path) && !_sounds.emplace(path, SoundPtr(loadChunk(path), Mix_FreeChunk)).first->second)
            log("Cannot decode the sound %s: %s", path.c_str(), Mix_GetError());
        return _sounds.at(path).get();
    }

    /// Before the next is decoded, so that the music of one scene and of the next are not held at once.
    void forgetLongSilentSounds() {
        std::set<const Mix_Chunk*> playing;
        for (int channel = 0; channel < kVoices; ++channel) {
            if (_taken[channel])
                playing.insert(Mix_GetChunk(channel));
        }
        std::erase_if(_sounds, [&](const auto& entry) {
            const Mix_Chunk* sound = entry.second.get();
            return sound && sound->alen > kLongestKeptBytes && !playing.contains(sound);
        });
    }

    std::map<std::string, SoundPtr> _sounds;
    Channels _taken;
    bool _streaming = false;
};

} // namespace

std::unique_ptr<AudioDevice> openAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0)
            return std::make_unique<MixerAudio>();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    log("No sound device (%s); the game will be silent", SDL_GetError());
    return std::make_unique<SilentAudio>();
}

} // namespace engine
