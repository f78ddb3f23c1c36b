#pragma once

#include "core/runtime/Subscriptions.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Text.h"
#include "toolkit/nodes/NodeExt.h"

/// Counters of the player's rating and currencies, each of which counts to its new value. It shows those for which its
/// layout has a text "<name>/value", and "video_item" while a video for gems is due.
class WidgetBank final : public Extended<engine::Layout> {
public:
    bool init() override;
    void onLoaded() override;

private:
    void onResourcesChanged();
    void onRatingChanged();
    void changeCount(engine::Text& text, int value);
    void updateRewardedVideoItem();

    Subscriptions _subscriptions;
};
