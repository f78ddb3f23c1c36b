#pragma once

#include "core/runtime/Subscriptions.h"
#include "model/rewards/DataReward.h"
#include "toolkit/nodes/LayerExt.h"

/// The developer's panel: its buttons send cheat requests, switch the account or the language, start an automated run
/// and upload the log. The server refuses the requests of a player without `allow_cheats`.
class CheatWidget : public LayerExt {
public:
    /// Plays a scenario. It is the tutorial's floor that can; app/launch installs it.
    static inline std::function<void(const std::string& scenario)> runAutoTest;

    /// The variable of the environment that holds the server's account salt. Without it no account can be switched to.
    static constexpr const char* kSaltVariable = "OSTRAVANE_ACCOUNT_SALT";

    bool init() override;
    Callback get_callback_by_description(const std::string& description) override;

private:
    void toggleButtons();
    void switchAccount();
    void sendLogs();
    void showLogsDialog();
    void simulateMatches(int count);
    void onMatchRewards(const zr::Rewards& rewards);

    /// From the request for simulated rewards until its answer.
    Subscriptions _awaitedRewards;
};
