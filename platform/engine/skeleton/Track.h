#pragma once

#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// The clock of one animation track: the clip that plays, the one it is fading from, and those that wait.
class Track {
public:
    struct Entry {
        const Clip* clip = nullptr;
        bool loop = false;
        /// For a waiting entry: when it starts, in the time of the entry before; 0 or less counts from that one's end.
        float delay = 0;
        float elapsed = 0;

        /// Within the clip. One that plays once stays at its end.
        float time() const;
    };

    /// What happened while time passed: the event of that name, or with none, the end of a clip or of one of its loops.
    struct Happening {
        const Clip* clip;
        const std::string* event;
    };

    using Mixes = std::map<std::pair<const Clip*, const Clip*>, float>;

    /// Null while nothing plays.
    const Entry* current() const { return _current.clip ? &_current : nullptr; }
    /// Null unless a mix is going on.
    const Entry* fading() const { return _mixLeft > 0 ? &_fading : nullptr; }
    float fadingShare() const { return _mixLeft / _mixDuration; }

    /// Drops what waits.
    void play(const Entry& entry, const Mixes& mixes);
    void queue(const Entry& entry, const Mixes& mixes);
    void advance(float dt, const Mixes& mixes, std::vector<Happening>& happenings);

private:
    void start(const Entry& entry, const Mixes& mixes);
    void advanceCurrent(float dt, std::vector<Happening>& happenings);

    Entry _current;
    Entry _fading;
    float _mixDuration = 0;
    float _mixLeft = 0;
    /// The current clip has not been advanced yet, so its events at time 0 are still to come.
    bool _fresh = false;
    std::vector<Entry> _waiting;
};

} // namespace engine
