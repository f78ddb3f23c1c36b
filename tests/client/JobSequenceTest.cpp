/*
 * Drives a job queue by hand, one update per frame, with a stub job that counts its starts and
 * updates and ends only when told to.
 */
#include "app/client/jobs/JobSequence.h"

#include <gtest/gtest.h>

namespace {

struct WaitingJob : Job {
    void execute() override { ++starts; }
    void update(float) override { ++updates; }
    int starts = 0;
    int updates = 0;
};

TEST(JobSequence, StartsOneJobAFrameAndWaitsForEach) {
    JobSequence sequence;
    sequence.update(0);

    std::string calls;
    const auto waiting = make_intrusive<WaitingJob>();
    const auto finished = make_intrusive<WaitingJob>();
    finished->complete();
    sequence.addCallback([&] { calls += "a"; });
    sequence.add(waiting);
    sequence.add(finished);
    sequence.addCallback([&] { calls += "b"; });

    sequence.update(0);
    EXPECT_FALSE(waiting->isStarted());
    // Start and first update share a frame, so two frames give one start and two updates.
    sequence.update(0);
    sequence.update(0);
    EXPECT_EQ(std::pair(waiting->starts, waiting->updates), std::pair(1, 2));
    EXPECT_EQ(std::pair(sequence.getCurrentProgress(), sequence.getTotalProgress()), std::pair(2, 4));

    waiting->complete();
    // A job complete before its turn is passed over without being started.
    sequence.update(0);
    sequence.update(0);
    EXPECT_EQ(calls, "ab");
    EXPECT_EQ(finished->starts, 0);
}

} // namespace
