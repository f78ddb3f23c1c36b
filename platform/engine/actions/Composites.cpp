/*
 * Builds actions out of other actions: Chain plays its members in turn and serves both sequences
 * and repeats, Spawn plays them side by side. Time is mostly handed down in seconds through seek,
 * so each member's own duration decides how far along it is. The factories drop empty handles
 * before they build anything, so neither class has to cope with an empty list.
 */
#include "engine/actions/Composites.h"

#include <algorithm>

namespace engine {

namespace {

using Members = std::vector<ActionPtr>;

// Where `make` gives an empty handle, the list keeps it, so that isComplete can find it
// afterwards.
Members each(const Members& members, ActionPtr (Action::*make)() const) {
    Members made;
    for (const ActionPtr& member : members)
        made.push_back((member.get()->*make)());
    return made;
}

bool isComplete(const Members& members) {
    return std::ranges::count(members, nullptr, &ActionPtr::get) == 0;
}

/// Runs its members one after another, for a number of rounds.
class Chain : public IntervalAction {
public:
    static constexpr int kEndlessRounds = -1;

    Chain(Members members, int rounds) : _members(std::move(members)), _rounds(rounds) {
        for (const ActionPtr& member : _members)
            _roundDuration += member->getDuration();
        setDuration(rounds == kEndlessRounds ? kEndless : _roundDuration * static_cast<float>(rounds));
    }

    ActionPtr clone() const override { return make_intrusive<Chain>(each(_members, &Action::clone), _rounds); }

    ActionPtr reverse() const override {
        Members reversed = each(_members, &Action::reverse);
        // Undoing A then B means undoing B first. One member without a reverse leaves the whole
        // without one.
        std::ranges::reverse(reversed);
        return isComplete(reversed) ? make_intrusive<Chain>(reversed, _rounds) : nullptr;
    }

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        _finished = 0;
        _memberStart = 0;
        _memberStarted = false;
        ++_runs;
    }

    void update(float t) override { seek(t >= 1 ? getDuration() : t * getDuration()); }

    // However long the step, every member that it passes is started and finished.
    void seek(double seconds) override {
        // Tested against the whole duration, since the summed member times may round to a little
        // more; at the end the remaining members finish whatever the sums say.
        const bool toTheEnd = seconds >= getDuration();
        const unsigned run = _runs;
        while (run == _runs && (_rounds == kEndlessRounds || _finished < _members.size() * _rounds)) {
            Action& member = *_members[_finished % _members.size()];
            if (!std::exchange(_memberStarted, true))
                member.startWithTarget(getTarget());
            // With members of 1 s and 2 s, seek(1.5) finishes the first, then starts the second
            // and brings it to 0.5 s.
            if (!toTheEnd && seconds < _memberStart + member.getDuration())
                return member.seek(seconds - _memberStart);

            // The counters move on before the member's last seek, because a callback in it may
            // restart this chain. Moving them afterwards would spoil the new run; the changed run
            // number then ends the loop.
            _memberStart += member.getDuration();
            _memberStarted = false;
            ++_finished;
            member.seek(member.getDuration());
            member.stop();
            // Members that take no time never make the loop wait, so an endless chain of them
            // leaves after one round per seek.
            if (_rounds == kEndlessRounds && _roundDuration == 0 && _finished % _members.size() == 0)
                return;
        }
    }

    void stop() override {
        // Finished members were already stopped in seek, so only one in progress is left to stop.
        if (_memberStarted)
            _members[_finished % _members.size()]->stop();
    }

private:
    Members _members;
    int _rounds;
    float _roundDuration = 0;
    std::size_t _finished = 0;
    double _memberStart = 0;
    bool _memberStarted = false;
    /// A member's callback may start this very action again.
    unsigned _runs = 0;
};

class Spawn : public IntervalAction {
public:
    explicit Spawn(Members members) : _members(std::move(members)) {
        // The maximum needs at least one member, which spawn sees to.
        setDuration(std::ranges::max(_members, {}, &Action::getDuration)->getDuration());
    }

    ActionPtr clone() const override { return make_intrusive<Spawn>(each(_members, &Action::clone)); }

    ActionPtr reverse() const override {
        const Members reversed = each(_members, &Action::reverse);
        return isComplete(reversed) ? make_intrusive<Spawn>(reversed) : nullptr;
    }

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        _finished.assign(_members.size(), false);
        for (const ActionPtr& member : _members)
            member->startWithTarget(target);
    }

    // An ease's overshoot reaches the members that last as long as the whole.
    void update(float t) override {
        for (std::size_t i = 0; i < _members.size(); ++i) {
            // In a whole of 2 s, t = 0.75 updates a 2 s member with 0.75 and seeks a 1 s member to
            // 1.5 s, which finishes it. When the whole takes no time, seekMember keeps its members
            // from acting on each update.
            if (getDuration() > 0 && _members[i]->getDuration() == getDuration())
                _members[i]->update(t);
            else
                seekMember(i, t * getDuration());
        }
    }

    void seek(double seconds) override {
        for (std::size_t i = 0; i < _members.size(); ++i)
            seekMember(i, seconds);
    }

    void stop() override {
        for (const ActionPtr& member : _members)
            member->stop();
    }

private:
    void seekMember(std::size_t index, double seconds) {
        if (_finished[index])
            return;
        // Marked before the seek: a callback that restarts this action clears the marks, and
        // setting one afterwards would make the new run skip that member.
        _finished[index] = seconds >= _members[index]->getDuration();
        _members[index]->seek(seconds);
    }

    Members _members;
    std::vector<bool> _finished;
};

ActionPtr chain(Members members, int rounds) {
    std::erase(members, nullptr);
    return members.empty() ? nullptr : make_intrusive<Chain>(std::move(members), rounds);
}

} // namespace

ActionPtr sequence(Members members) {
    return chain(std::move(members), 1);
}

ActionPtr spawn(Members members) {
    std::erase(members, nullptr);
    return members.empty() ? nullptr : make_intrusive<Spawn>(std::move(members));
}

ActionPtr repeat(ActionPtr inner, int times) {
    // A negative count becomes 0, which plays nothing; without this, -1 would mean endless.
    return chain({std::move(inner)}, std::max(times, 0));
}

ActionPtr repeatForever(ActionPtr inner) {
    return chain({std::move(inner)}, Chain::kEndlessRounds);
}

} // namespace engine
