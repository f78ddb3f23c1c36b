#pragma once

#include "app/client/jobs/JobSequence.h"
#include "toolkit/nodes/SmartScene.h"

/// Runs a chain of jobs behind a progress bar; the last of them replaces the scene. A job that throws leads to the
/// title scene, or to the critical error where that cannot help.
class LoaderScene final : public SmartScene {
public:
    static IntrusivePtr<LoaderScene> create();

    // The chains. The caller runs the scene.
    static IntrusivePtr<LoaderScene> launch();
    static IntrusivePtr<LoaderScene> title();

    bool init() override;
    void addJob(IntrusivePtr<Job> job) { _jobs.add(std::move(job)); }
    void update(float dt) override;

private:
    void addStep(int number);
    void showProgress();
    void onFailure();

    JobSequence _jobs;
    bool _leadsToTitle = false;
};
