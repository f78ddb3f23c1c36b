#pragma once

#include "app/client/jobs/JobSequence.h"
#include "app/launch/search/RoomJobs.h"
#include "app/launch/search/SetUpJobs.h"
#include "model/battle/RoomMessages.h"
#include "toolkit/nodes/SmartScene.h"

namespace zr {
class MonitorEvent;
}

/// The scene between the title and a battle. It runs the jobs of one search, shows how far they have come, and deals
/// with all that can end a search early.
class SearchOpponentScene final : public SmartScene {
public:
    using Rooms = std::shared_ptr<zr::RealTimeLogic>;

    ~SearchOpponentScene() override;

    using SmartScene::init;
    /// A search in one area. `withBot` does without the rooms; `waitForever` never gives up for a bot.
    bool init(Rooms rooms, int area, bool waitForever, bool withBot);
    /// A friendly battle; the master is the one who invited.
    bool init(Rooms rooms, int friendId, bool master);

    void update(float dt) override;
    Callback get_callback_by_description(const std::string& description) override;

    // For the jobs.
    const Rooms& getRooms() const { return _rooms; }
    bool isFriendlyBattle() const { return _friendId > 0; }
    bool isFriendlyBattleMaster() const { return _inviter; }
    /// Whoever created the room, and always against a bot.
    bool isMaster() const;
    /// 0 for a bot, and until somebody has been found.
    int getOpponentId() const;
    /// Friends fight in the highest area that both have reached.
    int getAreaIndex() const;

    const std::string& getBattleId() const { return _battleId; }
    void setBattleId(const std::string& id) { _battleId = id; }
    const IntrusivePtr<zr::AreaConfiguration>& getAreaConfig() const { return _configuration; }
    void setAreaConfig(IntrusivePtr<zr::AreaConfiguration> configuration) { _configuration = std::move(configuration); }
    const IntrusivePtr<zr::GameplayCommandSequence>& getAiScenario() const { return _scenario; }
    int getScenarionId() const { return _scenarioId; }
    void setAiScenario(IntrusivePtr<zr::GameplayCommandSequence> scenario, int id);
    BattleScene* getBattleScene() const { return _initializeJob->getBattleScene().get(); }

    void refreshTimerToRunBattle(float seconds);

private:
    static constexpr int kNoArea = -1;

    void addRoomJobs(JobJoinRoom::Role role, bool waitForever);
    void addBattleJobs();
    bool start();
    void followRooms();
    void followInvitation();

    void leaveSoon();
    void leave();
    void giveUpWaiting();
    void loseRooms();
    /// The inviter takes its invitation back; a guest declines the one that it accepted.
    void withdraw();
    void hideSearch();
    void endWithoutRooms();
    void endWithMessage(const char* message);
    void cancel();
    void leaveRoom();
    void watchInvitation(float dt);

    void setText(const char* name, const std::string& text);
    void showServerStateConnected();
    void showMatchInfo();
    void buildCache();
    void showBattle();
    void sendMonitor(zr::MonitorEvent code, const std::string& info) const;
    void sendMonitorStart();
    void sendMonitorEnd();

    /// Before the jobs, which refer to it.
    Rooms _rooms;
    JobSequence _jobs;
    /// Empty without the rooms.
    IntrusivePtr<JobWaitOpponent> _waitJob;
    IntrusivePtr<JobIntializeBattle> _initializeJob;

    int _area = kNoArea;
    int _friendId = -1;
    bool _inviter = false;
    bool _roomCreated = false;
    bool _fallsBackToBot = false;
    bool _monitorStarted = false;

    IntrusivePtr<zr::AreaConfiguration> _configuration;
    IntrusivePtr<zr::GameplayCommandSequence> _scenario;
    int _scenarioId = -1;
    std::string _battleId;

    /// Seconds until the search starts over or ends; nothing while it is going well.
    std::optional<float> _exitCountdown;
    /// The key of the message that ends a friendly search. It waits for the next update, when the scene is on show.
    const char* _refusal = nullptr;
    /// A friendly search cannot reach the rooms, or has lost them; the same wait applies.
    bool _roomsLost = false;
    /// The inviter's polls have found the invitation accepted.
    bool _friendAccepted = false;
    float _friendlyTime = 0;
    float _sincePoll = 0;
    Subscriptions _subscriptions;
};
