#pragma once

#include "app/client/jobs/Job.h"
#include "base/IntrusivePtr.h"

class BattleScene;
class SearchOpponentScene;

/// A step of a search between knowing the opponent and the battle's first frame. The search scene owns it.
class SearchJob : public Job {
public:
    explicit SearchJob(SearchOpponentScene& search) : _search(search) {}

protected:
    SearchOpponentScene& _search;
};

/// Draws the variant of the map and the sides. The guest of an online battle is sent them instead.
class JobRequestCreateAreaConfig final : public SearchJob {
public:
    using SearchJob::SearchJob;
    void execute() override;
};

/// Fetches a human opponent's state.
class JobRequestOpponent final : public SearchJob {
public:
    using SearchJob::SearchJob;
    void execute() override;
};

/// Fetches a bot: its state and the recording that it replays.
class JobRequestBotScenario final : public SearchJob {
public:
    using SearchJob::SearchJob;
    void execute() override;
};

/// Shares the configuration, and builds the battle from it. It listens from its construction on, since the master may
/// be several steps ahead.
class JobIntializeBattle final : public SearchJob {
public:
    explicit JobIntializeBattle(SearchOpponentScene& search);
    ~JobIntializeBattle() override;

    void execute() override;

    /// Empty until it has been built. When that fails the search returns to the title, and the job never completes.
    const IntrusivePtr<BattleScene>& getBattleScene() const { return _battleScene; }

private:
    void sendConfig();
    void onEvent(int code, const std::string& text);
    void initializeBattle();
    IntrusivePtr<BattleScene> buildBattleScene() const;

    IntrusivePtr<BattleScene> _battleScene;
    bool _awaitsConfiguration = true;
};

/// Counts down once the other player is ready. The master's countdown starts the battle for both.
class JobRunBattle final : public SearchJob {
public:
    explicit JobRunBattle(SearchOpponentScene& search);

    void execute() override;
    void update(float dt) override;

private:
    void sendReady();
    void sendToBattle();
    void runBattle();
    void reportStart() const;

    bool _countingDown = false;
    float _countdown = 3;
};
