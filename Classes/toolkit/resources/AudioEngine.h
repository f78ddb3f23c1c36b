#pragma once

#include "core/runtime/Singlton.h"

#include <functional>
#include <map>
#include <string>

/// Plays every sound of the game: one piece of music at a time, and effects up to a limit for each file.
/// Names may hold layout macros. What is switched off still plays, silently.
class AudioEngine final : public Singlton<AudioEngine> {
public:
    static constexpr int kNoPlay = -1;

    // Where the switches and volumes are kept. Without a getter a switch is on and a volume is 0.8.
    static void callback_isSoundEnabled(std::function<bool()> get) { _sound.isEnabled = std::move(get); }
    static void callback_isMusicEnabled(std::function<bool()> get) { _music.isEnabled = std::move(get); }
    static void callback_setSoundEnabled(std::function<void(bool)> set) { _sound.setEnabled = std::move(set); }
    static void callback_setMusicEnabled(std::function<void(bool)> set) { _music.setEnabled = std::move(set); }
    static void callback_getSoundVolume(std::function<float()> get) { _sound.loadVolume = std::move(get); }
    static void callback_getMusicVolume(std::function<float()> get) { _music.loadVolume = std::move(get); }
    static void callback_setSoundVolume(std::function<void(float)> set) { _sound.saveVolume = std::move(set); }
    static void callback_setMusicVolume(std::function<void(float)> set) { _music.saveVolume = std::move(set); }

    /// `kNoPlay` when the file is missing or at its limit.
    int playEffect(const std::string& name, bool loop = false, float volumeFactor = 1);
    int playEffect2(const std::string& name) { return playEffect(name); }
    void stopEffect(int id);
    void stopAllEffects();
    void pauseEffect(int id);
    void resumeEffect(int id);

    /// The music asked for last is not started again, even when it has been stopped.
    void playMusic(const std::string& name, bool loop = true);
    void stopMusic();

    /// Pauses nest; the music waits for the last resume too.
    void pauseAllEffects();
    void resumeAllEffects();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();

    bool isCanPlay(const std::string& fullPath) const;
    int getLimitOnOneSound(const std::string& fullPath) const;
    void loadSoundsProperties();

    void soundEnabled(bool on);
    void musicEnabled(bool on);
    bool isSoundEnabled() const { return _sound.enabled(); }
    bool isMusicEnabled() const { return _music.enabled(); }
    void setSoundVolume(float volume);
    void setMusicVolume(float volume);
    float getSoundVolume() const { return _sound.volume(); }
    float getMusicVolume() const { return _music.volume(); }

private:
    struct Settings {
        std::function<bool()> isEnabled;
        std::function<void(bool)> setEnabled;
        std::function<float()> loadVolume;
        std::function<void(float)> saveVolume;

        bool enabled() const;
        float volume() const;
    };

    void onCreate() override;

    static Settings _sound;
    static Settings _music;

    std::string _musicName;
    bool _soundOn = true;
    bool _musicOn = true;
    /// The full path of each effect that is playing, by id.
    std::map<int, std::string> _effects;
    std::map<std::string, int> _limits;
    int _musicId = kNoPlay;
    int _pauses = 0;
};
