/*
 * Picks the first incomplete job each frame, starts it when it differs from the current one, and
 * updates it. An empty sequence reports 0 of 0 and so counts as complete.
 */
#include "app/client/jobs/JobSequence.h"

#include "app/client/jobs/JobCallback.h"

#include <algorithm>
#include <numeric>

void JobSequence::addCallback(std::function<void()> function) {
    add(make_intrusive<JobCallback>(std::move(function)));
}

int JobSequence::getCurrentProgress() const {
    return std::accumulate(_jobs.begin(), _jobs.end(), 0,
                           [](int sum, const auto& job) { return sum + job->getCurrentProgress(); });
}

int JobSequence::getTotalProgress() const {
    return std::accumulate(_jobs.begin(), _jobs.end(), 0,
                           [](int sum, const auto& job) { return sum + job->getTotalProgress(); });
}

void JobSequence::update(float dt) {
    if (_jobs.empty())
        return;
    // The search leaves out the last job, so `next` can be dereferenced even when every job is
    // complete. The last one then stays current and still gets `update`.
    const auto next = std::find_if(_jobs.begin(), _jobs.end() - 1, [](const auto& job) { return !job->isComplete(); });
    if (*next != _current) {
        _current = *next;
        _current->start();
    }
    _current->update(dt);
}
