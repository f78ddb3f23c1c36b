/*
 * `start` raises the started flag before `execute`, so a job that finishes at once already counts
 * as started.
 */
#include "app/client/jobs/Job.h"

void Job::start() {
    _started = true;
    execute();
}

void Job::complete() {
    _subscriptions.clear();
    _complete = true;
}
