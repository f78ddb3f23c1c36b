/*
 * Starts a sound when the event runs, directly or through the scheduler, and ends looped effects
 * the same way. The ids of running loops gather in one list that stop empties. Both delayed calls
 * go through later, which keeps at most one pending call for each key.
 */
#include "toolkit/events/EventPlaySound.h"

#include "core/runtime/Conversions.h"
#include "engine/app/Director.h"
#include "toolkit/layout/Macros.h"
#include "toolkit/resources/AudioEngine.h"

void EventPlaySound::execute(NodeExt*) {
    if (_predelay == 0)
        play();
    else
        later("EventPlaySound::play", _predelay, &EventPlaySound::play);
}

void EventPlaySound::play() {
    // Music always repeats here, and no stop is scheduled for it, so the duration counts for
    // looped effects only.
    if (_asMusic)
        return AudioEngine::shared().playMusic(_sound, true);
    const int id = AudioEngine::shared().playEffect(_sound, _looped);
    if (_looped) {
        _loopIds.push_back(id);
        // A stop that is already pending is not moved and takes the new loop with it: with a
        // duration of 3, a loop started at second 2 ends at second 3.
        later("EventPlaySound::stop", _duration, &EventPlaySound::stop);
    }
}

void EventPlaySound::stop() {
    if (_asMusic)
        AudioEngine::shared().stopMusic();
    // The list is emptied before the loops are stopped, so no id is stopped twice.
    for (const int id : std::exchange(_loopIds, {}))
        AudioEngine::shared().stopEffect(id);
}

void EventPlaySound::later(const char* key, float seconds, void (EventPlaySound::*operation)()) {
    engine::Scheduler& scheduler = engine::Director::shared().scheduler();
    // The callback holds a counted pointer to the event, which is what keeps it alive until the
    // call.
    if (!scheduler.isScheduled(this, key))
        scheduler.schedule(
            this, key, engine::Timing::once(seconds),
            [held = IntrusivePtr<EventPlaySound>(this), operation](float) { (held.get()->*operation)(); });
}

void EventPlaySound::setParam(const std::string& name, const std::string& value) {
    const std::string expanded = xmlLoader::macros::parse(value);
    if (name == "sound")
        _sound = expanded;
    else if (name == "looped")
        _looped = strToBool(expanded);
    else if (name == "predelay")
        _predelay = strToFloat(expanded);
    else if (name == "duration")
        _duration = strToFloat(expanded);
    else if (name == "as_music")
        _asMusic = strToBool(value);
    else
        EventBase::setParam(name, value);
}

std::string EventPlaySound::getParam(const std::string& name) const {
    // Other names, such as as_music or target, read as empty.
    const std::map<std::string, std::string> parameters = {
        {"sound", _sound}, {"looped", toStr(_looped)}, {"predelay", toStr(_predelay)}, {"duration", toStr(_duration)}};
    return parameters.contains(name) ? parameters.at(name) : "";
}
