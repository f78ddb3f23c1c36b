#pragma once

#include "core/runtime/Subscriptions.h"
#include "engine/widgets/Layout.h"
#include "model/general/UserTimers.h"
#include "toolkit/nodes/NodeExt.h"

/// The shop's item for a rewarded video, with the time until the next. Its parameter "reward_type" is "gems" or
/// "chest".
class ShopRewardVideoOffer final : public Extended<engine::Layout> {
public:
    bool init() override;
    void onEnter() override;
    void onLoaded() override;

private:
    void onTimeChanged(int now);

    std::optional<zr::UserTimers> _timer;
    Subscriptions _subscriptions;
};
