#pragma once

#include "app/client/jobs/JobSequence.h"
#include "toolkit/nodes/SmartScene.h"

class SearchOpponentScene;

/// Runs a chain of jobs behind a progress bar; the last of them replaces the scene. A job that throws leads to the
/// title scene, or to the critical error where that cannot help.
class LoaderScene final : public SmartScene {
public:
    static IntrusivePtr<LoaderScene> create();

    // The chains. The caller runs the scene.
    static IntrusivePtr<LoaderScene> launch();
    static IntrusivePtr<LoaderScene> title();
    static IntrusivePtr<LoaderScene> searchOpponent(int area, bool waitForever, bool withBot);
    static IntrusivePtr<LoaderScene> friendlyBattle(int opponentId, bool master);

    bool init() override;
    void addJob(IntrusivePtr<Job> job) { _jobs.add(std::move(job)); }
    void update(float dt) override;

private:
    /// A chain too short for a progress bar, which runs `next`. The search exists before it is shown, since the
    /// server's answer to an invitation may come sooner than that.
    static IntrusivePtr<LoaderScene> search(const IntrusivePtr<SearchOpponentScene>& next);

    void addStep(int number);
    void showProgress();
    void onFailure(const std::string& reason);

    JobSequence _jobs;
    bool _leadsToTitle = false;
};
