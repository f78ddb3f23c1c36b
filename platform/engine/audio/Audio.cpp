/*
 * Maps ids to playing voices and reports the plays that end. `update` advances the voices that are
 * not paused, and those that are over leave the map before their callbacks run, so a callback may
 * start, stop or query plays. Ids count upwards, so the id of a finished play finds nothing and
 * the call has no effect.
 */
#include "engine/audio/Audio.h"

#include "base/Log.h"
#include "engine/app/Director.h"
#include "engine/files/Files.h"

namespace engine {

void Audio::setDevice(AudioDevice* device) {
    // The device is null while the plays are finished, so a callback that calls `play` here gets
    // `kNoPlay` and not a voice on the outgoing device.
    _device = nullptr;
    finishIf([](Play&) { return true; });
    _device = device;
}

int Audio::play(const std::string& path, bool loop, float volume) {
    const std::string fullPath = Director::shared().files().fullPath(path);
    if (fullPath.empty())
        log("Cannot find the sound %s", path.c_str());
    auto voice = _device && !fullPath.empty() ? _device->play(fullPath, loop, volume) : nullptr;
    if (!voice)
        return kNoPlay;
    _plays[_nextId] = {std::move(voice), path, volume, false, {}};
    return _nextId++;
}

Audio::State Audio::getState(int id) const {
    if (!_plays.contains(id))
        return State::Finished;
    return _plays.at(id).paused ? State::Paused : State::Playing;
}

float Audio::getVolume(int id) const {
    return _plays.contains(id) ? _plays.at(id).volume : 0;
}

void Audio::setVolume(int id, float volume) {
    if (const auto play = _plays.find(id); play != _plays.end())
        play->second.voice->setVolume(play->second.volume = volume);
}

void Audio::setFinishCallback(int id, FinishCallback callback) {
    if (const auto play = _plays.find(id); play != _plays.end())
        play->second.onFinish = std::move(callback);
}

void Audio::update(float dt) {
    finishIf([dt](Play& play) { return !play.paused && !play.voice->advance(dt); });
}

void Audio::setPaused(int id, bool paused) {
    if (const auto play = _plays.find(id); play != _plays.end())
        play->second.voice->setPaused(play->second.paused = paused);
}

void Audio::setAllPaused(bool paused) {
    for (const auto& [id, play] : _plays)
        setPaused(id, paused);
}

void Audio::finishIf(const std::function<bool(Play&)>& isOver) {
    std::map<int, Play> finished;
    for (auto play = _plays.begin(); play != _plays.end();) {
        const auto current = play++;
        if (isOver(current->second))
            finished.insert(_plays.extract(current));
    }
    for (auto& [id, play] : finished) {
        // The voice is given up first, so that a sound started by the callback does not compete
        // with it for a free one.
        play.voice.reset();
        if (play.onFinish)
            play.onFinish(id, play.path);
    }
}

} // namespace engine
