#pragma once

#include "core/runtime/Subscriptions.h"
#include "toolkit/nodes/PlainNodes.h"

namespace zr {
class ResponseMonitorSelect;
}

/// Asks the server who is searching for an opponent, and offers a developer to meet that player.
class MatchmakingMonitor final : public NodeExt_ {
public:
    /// Seconds.
    static constexpr float REQUEST_FREQUENCE = 1;

    /// With its layout.
    static IntrusivePtr<MatchmakingMonitor> create();

    bool init() override;
    void update(float dt) override;
    Callback get_callback_by_description(const std::string& description) override;

private:
    static void request();
    void onGotResponse(const zr::ResponseMonitorSelect* answer);
    void onGotResponseOk();
    void showDialog(const zr::ResponseMonitorSelect& answer);
    void hideDialog();
    /// Moves the player's rating into the range of the area that is shown.
    void addRating() const;

    float _sincePoll = REQUEST_FREQUENCE;
    /// 0 while the dialog is hidden.
    int _userId = 0;
    int _area = 0;
    Subscriptions _subscriptions;
};
