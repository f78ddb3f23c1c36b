/*
 * Fills a row with the state of one achievement record, which the node's own name selects once the
 * layout has loaded. Model events for achievements and for technologies both end in onChanged,
 * which reads the state afresh, switches between the finished and unfinished parts and leaves the
 * next target to showNextLevel. Claiming only sends a request, and the row is redrawn when the
 * model next reports a change.
 */
#include "windows/achievements/AchievementItemNode.h"

#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Formatters.h"
#include "engine/render/ProgressTimer.h"
#include "model/DataStorage.h"
#include "windows/common/Parts.h"

namespace {

constexpr int kMostLevelsMarked = 4;

} // namespace

bool AchievementItemNode::init() {
    if (!Layout::init())
        return false;
    _subscriptions.add(MODEL().observerAchievementChanged, this, &AchievementItemNode::onChanged);
    _subscriptions.add(MODEL().observerTechnologyChanged, this, [this](const zr::DataTechnology*) { onChanged(); });
    return true;
}

void AchievementItemNode::onLoaded() {
    NodeExt::onLoaded();
    if (!getName().empty())
        _achievement = zr::DataStorage::shared().get<zr::DataAchievement>(getName());
    onChanged();
}

NodeExt::Callback AchievementItemNode::get_callback_by_description(const std::string& description) {
    if (description == "claim_reward")
        return [this](engine::RefCounted*) { claim(); };
    return NodeExt::get_callback_by_description(description);
}

void AchievementItemNode::claim() {
    BaseController::shared().requestAchievementClaimReward(_achievement->name);
}

void AchievementItemNode::onChanged() {
    // Model events can come before onLoaded has looked up the record, and a node without a name
    // has none.
    if (!_achievement)
        return;
    const zr::SystemAchievements& achievements = *USER()->system_achievements;
    const bool finished = achievements.is_finished(_achievement);
    engine::Node& unfinished = partAt(this, "state_not_finished");
    partAt(this, "state_finished").setVisible(finished);
    unfinished.setVisible(!finished);
    if (!finished)
        showNextLevel(&unfinished);

    const int percent = achievements.get_total_progress(USER(), _achievement);
    partNamed<engine::ProgressTimer>(this, "progress").setPercentage(static_cast<float>(percent));
    // Shows the one part that matches the number of levels: a record with three levels shows
    // levels_3 and hides the other three parts.
    for (int levels = 1; levels <= kMostLevelsMarked; ++levels)
        partNamed(this, "levels_" + toStr(levels)).setVisible(levels == std::ssize(_achievement->levels));
    setTextAt(this, "caption", _achievement->visual.title->value);
}

void AchievementItemNode::showNextLevel(engine::Node* state) {
    const zr::SystemAchievements& achievements = *USER()->system_achievements;
    const auto& levels = _achievement->levels;
    const std::size_t claimed = achievements.models.at(_achievement->name)->claim_reward_level;
    // The count of claimed levels is also the index of the next one. With three levels, 1 claimed
    // gives index 1, the second level, and 3 claimed is held at index 2, the last.
    const int target = levels.at(std::min(claimed, levels.size() - 1))->get_numeric_value();
    setTextAt(state, "description", fillInNumber(_achievement->visual.description->value, target));
    setImageAt(this, "icon", _achievement->visual.icon);

    const bool canClaim = achievements.can_claim_reward(USER(), _achievement);
    partAt(state, "reward").setVisible(!canClaim);
    partAt(state, "claim").setVisible(canClaim);
    // The count stands in both the plain and the claimable part, so both are filled whichever of
    // them is visible.
    for (const char* path : {"reward/reward_count", "claim/normal/reward/reward_count"})
        setTextInRow(state, path, toStr(achievements.get_next_reward(_achievement)));
}
