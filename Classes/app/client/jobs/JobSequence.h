#pragma once

#include "app/client/jobs/Job.h"
#include "base/IntrusivePtr.h"

#include <functional>
#include <vector>

/// Runs jobs in the order added, starting at most one in a frame. Only `update` drives it; exceptions pass through.
class JobSequence final : public Job {
public:
    void add(IntrusivePtr<Job> job) { _jobs.push_back(std::move(job)); }
    void addCallback(std::function<void()> function);

    /// The job started last.
    Job* getCurrentJob() const { return _current.get(); }
    int getCurrentProgress() const override;
    int getTotalProgress() const override;

    void execute() override {}
    void complete() override {}
    void update(float dt) override;

    bool operator==(const JobSequence& other) const { return _jobs == other._jobs; }

private:
    IntrusivePtr<Job> _current;
    std::vector<IntrusivePtr<Job>> _jobs;
};
