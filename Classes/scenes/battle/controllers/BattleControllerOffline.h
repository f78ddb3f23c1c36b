#pragma once

#include "model/battle/Command.h"
#include "scenes/battle/controllers/BattleController.h"

class AiController;

/// A battle against a bot. The bot first replays what another player once did on this map, and an AI script takes over
/// when that runs out, fails, or the player comes near its camp. The player's own actions are recorded for later bots.
class BattleControllerOffline : public BattleController {
public:
    /// A player of this rating or lower meets the beginners' script, whatever the level lists.
    static constexpr int kLastBeginnerRating = 39;

    explicit BattleControllerOffline(std::shared_ptr<BattleModel> model);
    ~BattleControllerOffline() override;

    /// `id` is the recording's number at the server. Without a recording the script plays from the start.
    void setAiScenario(IntrusivePtr<zr::GameplayCommandSequence> scenario, int id);
    bool isReplaying() const { return _scenario && !_scenario->commands.empty(); }

    void send(bool own, const IntrusivePtr<zr::GameplayCommand>& command) override;
    void clear() override;
    void update(float dt) override;
    void onFailedExecuteCommand() override { breakExecuteScenario(); }
    void commandBattleFinished(Side defeated, const std::string& finishType) override;

protected:
    void loadAi(int variant, const pugi::xml_node& element) override;
    void onLoadFinished() override;

private:
    void setScriptMacros();
    void replay(float dt);
    void breakExecuteScenario();

    std::unique_ptr<AiController> _aiController;
    IntrusivePtr<zr::GameplayCommandSequence> _scenario;
    int _scenarioId = -1;
    float _replayTime = 0;
    zr::GameplayCommandSequence _recordedCommands;
};
