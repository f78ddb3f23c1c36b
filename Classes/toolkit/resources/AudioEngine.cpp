/*
 * Plays effects and one piece of music through the engine's audio, with separate switches and
 * volumes for the two. Running effects are kept by id with their full path, which serves the limit
 * on copies of one sound and later volume changes. Switching off mutes and does not stop, so
 * sounds keep running and can be heard again later. Switches and volumes are read and stored
 * through replaceable functions in `Settings`.
 */
#include "toolkit/resources/AudioEngine.h"

#include "core/runtime/XmlAccessors.h"
#include "engine/app/Director.h"
#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "toolkit/layout/Diagnostics.h"
#include "toolkit/layout/LayoutPaths.h"

#include <algorithm>

namespace {

constexpr float kDefaultVolume = 0.8f;
constexpr int kDefaultLimit = 32;

engine::Audio& audio() {
    return engine::Director::shared().audio();
}

std::string fullPath(const std::string& name) {
    std::string path = engine::Director::shared().files().fullPath(name);
    // An empty name is passed over without a report.
    if (path.empty() && !name.empty())
        layoutDiagnostics::report("missing sound", name);
    return path;
}

} // namespace

// Static, so the functions are shared by all instances and can be set before one is created.
AudioEngine::Settings AudioEngine::_sound;
AudioEngine::Settings AudioEngine::_music;

bool AudioEngine::Settings::enabled() const {
    // Without a function to ask, sound and music count as on.
    return !isEnabled || isEnabled();
}

float AudioEngine::Settings::volume() const {
    return loadVolume ? loadVolume() : kDefaultVolume;
}

void AudioEngine::onCreate() {
    soundEnabled(isSoundEnabled());
    musicEnabled(isMusicEnabled());
    loadSoundsProperties();
}

int AudioEngine::playEffect(const std::string& name, bool loop, float volumeFactor) {
    const std::string path = fullPath(xmlLoader::macros::parse(name));
    // A muted effect starts at volume 0 and still gets an id. The factor scales the user's volume:
    // 0.8 * 0.5 plays at 0.4.
    const int id =
        isCanPlay(path) ? audio().play(path, loop, (_soundOn ? getSoundVolume() : 0) * volumeFactor) : kNoPlay;
    if (id != kNoPlay) {
        _effects[id] = path;
        // Frees the sound's place under its limit once it ends. The callback holds `this`, so the
        // object must outlive the effects it started.
        audio().setFinishCallback(id, [this](int finished, const std::string&) { _effects.erase(finished); });
    }
    return id;
}

void AudioEngine::stopEffect(int id) {
    audio().stop(id);
    _effects.erase(id);
}

void AudioEngine::stopAllEffects() {
    // `stopEffect` erases the entry, so the loop takes the first one afresh each time and holds no
    // iterator across the erasure.
    while (!_effects.empty())
        stopEffect(_effects.begin()->first);
}

void AudioEngine::pauseEffect(int id) {
    audio().pause(id);
}

void AudioEngine::resumeEffect(int id) {
    audio().resume(id);
}

void AudioEngine::playMusic(const std::string& name, bool loop) {
    const std::string expanded = xmlLoader::macros::parse(name);
    // Stores the new name and compares it with the old one in a single step; a repeated request
    // does not restart the piece.
    if (std::exchange(_musicName, expanded) == expanded)
        return;
    const std::string path = fullPath(expanded);
    // Returns before `stopMusic`, so a missing file leaves the present music playing.
    if (path.empty())
        return;
    stopMusic();
    _musicId = audio().play(path, loop, _musicOn ? getMusicVolume() : 0);
}

void AudioEngine::stopMusic() {
    // Resets the id along with the stop, so later calls no longer refer to the old piece.
    audio().stop(std::exchange(_musicId, kNoPlay));
}

void AudioEngine::pauseAllEffects() {
    // Pauses are counted: after two of them it takes two resumes until the effects go on.
    ++_pauses;
    // Must be asked before `pauseAll`, which pauses the music too; only music that was playing is
    // set going again.
    const bool musicPlays = audio().getState(_musicId) == engine::Audio::State::Playing;
    audio().pauseAll();
    if (musicPlays)
        audio().resume(_musicId);
}

void AudioEngine::resumeAllEffects() {
    // Never drops below zero, so a surplus resume cannot cancel a later pause.
    _pauses = std::max(_pauses - 1, 0);
    if (_pauses > 0)
        return;
    // Music that was paused on its own must stay so, although `resumeAll` wakes it.
    const bool musicWaits = audio().getState(_musicId) == engine::Audio::State::Paused;
    audio().resumeAll();
    if (musicWaits)
        audio().pause(_musicId);
}

void AudioEngine::pauseBackgroundMusic() {
    audio().pause(_musicId);
}

void AudioEngine::resumeBackgroundMusic() {
    // Has no effect while a pause of the effects is still held.
    if (_pauses == 0)
        audio().resume(_musicId);
}

bool AudioEngine::isCanPlay(const std::string& path) const {
    const auto playing = std::ranges::count_if(_effects, [&](const auto& effect) { return effect.second == path; });
    // With a limit of 3, a fourth copy is refused while three are running.
    return playing < getLimitOnOneSound(path) && engine::Director::shared().files().exists(path);
}

int AudioEngine::getLimitOnOneSound(const std::string& path) const {
    const auto limit = _limits.find(path);
    return limit != _limits.end() ? limit->second : kDefaultLimit;
}

void AudioEngine::loadSoundsProperties() {
    const auto document = xmlLoader::loadDoc(xml::std::SOUNDS);
    for (const pugi::xml_node sound : document->document_element().children()) {
        const std::string path = fullPath(get<std::string>(sound, "path"));
        // Entries without a positive limit or a file that can be found are skipped; such sounds
        // fall back to `kDefaultLimit`.
        if (const int limit = get<int>(sound, "limit"); limit > 0 && !path.empty())
            _limits[path] = limit;
    }
}

void AudioEngine::soundEnabled(bool on) {
    // Has to be set before `setSoundVolume`, which reads it to choose between the volume and 0.
    _soundOn = on;
    if (_sound.setEnabled)
        _sound.setEnabled(on);
    setSoundVolume(getSoundVolume());
}

void AudioEngine::musicEnabled(bool on) {
    _musicOn = on;
    if (_music.setEnabled)
        _music.setEnabled(on);
    setMusicVolume(getMusicVolume());
}

void AudioEngine::setSoundVolume(float volume) {
    // The volume is stored as given even while muted, so switching the sound on again brings it
    // back.
    if (_sound.saveVolume)
        _sound.saveVolume(volume);
    for (const auto& [id, path] : _effects)
        audio().setVolume(id, _soundOn ? volume : 0);
}

void AudioEngine::setMusicVolume(float volume) {
    if (_music.saveVolume)
        _music.saveVolume(volume);
    audio().setVolume(_musicId, _musicOn ? volume : 0);
}
