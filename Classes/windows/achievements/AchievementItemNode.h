#pragma once

#include "core/runtime/Subscriptions.h"
#include "engine/widgets/Layout.h"
#include "toolkit/nodes/NodeExt.h"

namespace zr {
class DataAchievement;
}

/// The row of the achievement that the node is named after: the next target, the progress, and the gold to claim.
class AchievementItemNode final : public Extended<engine::Layout> {
public:
    bool init() override;
    void onLoaded() override;
    Callback get_callback_by_description(const std::string& description) override;

    void claim();

private:
    void onChanged();
    void showNextLevel(engine::Node* state);

    const zr::DataAchievement* _achievement = nullptr;
    Subscriptions _subscriptions;
};
