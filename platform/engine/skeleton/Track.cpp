/*
 * Moves a track's clock through its clips and collects the events and ends that it passes.
 * `advance` splits the time step where a waiting clip is due, so the old clip gets its part and
 * the new one the rest, and `advanceCurrent` finds the moments within a part. Entries wait only
 * behind a current clip, so a filled queue implies that there is one.
 */
#include "engine/skeleton/Track.h"

#include <algorithm>

namespace engine {

float Track::Entry::time() const {
    return loop && clip->duration > 0 ? std::fmod(elapsed, clip->duration) : std::min(elapsed, clip->duration);
}

void Track::play(const Entry& entry, const Mixes& mixes) {
    _waiting.clear();
    start(entry, mixes);
}

void Track::queue(const Entry& entry, const Mixes& mixes) {
    if (current())
        _waiting.push_back(entry);
    else
        start(entry, mixes);
}

void Track::start(const Entry& entry, const Mixes& mixes) {
    const auto mix = mixes.find({_current.clip, entry.clip});
    // Without a mix for this pair, as for a track's first clip, the change is immediate.
    _mixLeft = _mixDuration = mix != mixes.end() ? mix->second : 0;
    _fading = std::exchange(_current, entry);
    _fresh = true;
}

void Track::advance(float dt, const Mixes& mixes, std::vector<Happening>& happenings) {
    while (!_waiting.empty()) {
        const Entry next = _waiting.front();
        const float length = _current.clip->duration;
        // This is the end of the loop under way: at 2.5 in a looping clip of length 1 it is 3. A
        // delay of -0.2 then starts the next clip at 2.8, so 0.3 from now.
        const float end = _current.loop && length > 0 ? length * (std::floor(_current.elapsed / length) + 1) : length;
        const float untilNext = std::max(0.f, (next.delay > 0 ? next.delay : end + next.delay) - _current.elapsed);
        if (untilNext > dt)
            break;
        advanceCurrent(untilNext, happenings);
        dt -= untilNext;
        _waiting.erase(_waiting.begin());
        start(next, mixes);
    }
    if (current())
        advanceCurrent(dt, happenings);
}

void Track::advanceCurrent(float dt, std::vector<Happening>& happenings) {
    _fading.elapsed += dt;
    _mixLeft -= dt;

    const Clip& clip = *_current.clip;
    // A moment counts when it lies after `from` and no later than `to`, so consecutive steps do
    // not report it twice. The -1 lets a fresh clip's events at 0 through.
    const float from = std::exchange(_fresh, false) ? -1 : _current.elapsed;
    const float to = _current.elapsed += dt;
    const auto passes = [&](float moment) { return from < moment && moment <= to; };
    const auto loopAt = [&](float elapsed) {
        return _current.loop && clip.duration > 0 ? static_cast<int>(std::max(0.f, elapsed) / clip.duration) : 0;
    };
    // One step can span several loops: going from 0.9 to 2.1 in a looping clip of length 1 reports
    // the ends at 1 and 2.
    for (int loop = std::max(0, loopAt(from) - 1); loop <= loopAt(to); ++loop) {
        const float start = clip.duration * static_cast<float>(loop);
        for (const Clip::Cue& event : clip.events) {
            if (passes(start + event.time))
                happenings.push_back({&clip, &event.name});
        }
        if (passes(start + clip.duration))
            happenings.push_back({&clip, nullptr});
    }
}

} // namespace engine
