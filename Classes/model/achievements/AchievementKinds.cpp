/*
 * Measures how far a player has come towards one achievement level, in whole percent. Each
 * get_progress gathers a figure from the player's state, such as a tally, a use count or the
 * levels of cards and technologies. Gradual targets pass it to percentage with the figure to
 * reach; all-or-nothing ones return 0 or kComplete themselves. Nothing here changes the player, so
 * progress can be asked for at any moment.
 */
#include "model/achievements/AchievementKinds.h"

#include "model/DataStorage.h"
#include "model/framework/Containers.h"
#include "model/player/ModelUser.h"

namespace zr {

namespace {

/// A target of nothing is reached.
int percentage(std::int64_t reached, std::int64_t target) {
    constexpr std::int64_t kAll = AchievementType::kComplete;
    // Division rounds down, so 100 appears only when the target is truly met: 199 of 200 gives 99.
    // The cap holds overshoot at 100, and the 64-bit product keeps large tallies from overflowing.
    return static_cast<int>(target > 0 ? std::min(kAll, kAll * reached / target) : kAll);
}

const AchievementsSumaryTasks& tasks_of(const ModelUser* user) {
    return user->system_achievements->tasks;
}

template <class Model>
int highest_level(const std::map<std::string, IntrusivePtr<Model>>& models) {
    // Also the answer for an empty map, so a player with no models stands at level 0.
    int highest = 0;
    for (const auto& [name, model] : models)
        highest = std::max(highest, model->level);
    return highest;
}

} // namespace

int AchievementTypeAbilitiesConsumed::get_progress(const ModelUser* user) const {
    return percentage(user->system_abilities->models.at(ability_name)->consume_count, count);
}

int AchievementTypeAllTechnologies::get_progress(const ModelUser* user) const {
    const auto& researched = user->system_technologies->technologies;
    std::int64_t sum = 0;
    // Capping each level keeps one advanced technology from making up for another. For level 5 and
    // technologies at 7, 5 and 2 the sum is 12 of 15, so 80 percent; uncapped it would be 14 of
    // 15.
    for (const auto& [name, technology] : researched)
        sum += std::min(technology->level, level);
    return percentage(sum, level * std::ssize(researched));
}

int AchievementTypeAnyHeroLevel::get_progress(const ModelUser* user) const {
    return percentage(highest_level(user->system_cards->units), level);
}

int AchievementTypeAnyTechnologies::get_progress(const ModelUser* user) const {
    return percentage(highest_level(user->system_technologies->technologies), level);
}

int AchievementTypeBuildAnyTurrets::get_progress(const ModelUser* user) const {
    std::int64_t sum = 0;
    // Goes through the unit records because the tally holds only names and counts, and the kind is
    // needed to pick out turrets. A turret never built adds nothing.
    for (const auto& [name, unit] : DataStorage::shared().units) {
        if (unit.kind == UnitKind::turret)
            sum += value_or(tasks_of(user).recruited_units, name);
    }
    return percentage(sum, times);
}

int AchievementTypeCount::get_progress(const ModelUser* user) const {
    const auto& counters = tasks_of(user).int_tasks;
    // A missing counter gives 0 outright, even where percentage would call a target of 0 reached.
    return counters.contains(task) ? percentage(counters.at(task), count) : 0;
}

int AchievementTypeHasInapp::get_progress(const ModelUser* user) const {
    return user->has_purchased(inapp_name) ? kComplete : 0;
}

int AchievementTypeKillUnits::get_progress(const ModelUser* user) const {
    return percentage(value_or(tasks_of(user).killed_units, unit_name), count);
}

int AchievementTypeLessThan::get_progress(const ModelUser* user) const {
    // A missing counter falls back to value itself, which is not below value, so the result is 0.
    return value_or(tasks_of(user).int_tasks, task, value) < value ? kComplete : 0;
}

int AchievementTypeRecruitUnits::get_progress(const ModelUser* user) const {
    std::int64_t sum = 0;
    // A unit never recruited is absent from the tally, yet it still counts in the target. With two
    // units and times 10, tallies of 15 and 4 give 10 + 4 of 20, so 70 percent.
    for (const auto& [name, recruited] : tasks_of(user).recruited_units) {
        if (in_list(units_list, name))
            sum += std::min(recruited, times);
    }
    return percentage(sum, times * std::ssize(units_list));
}

int AchievementTypeTechnologies::get_progress(const ModelUser* user) const {
    std::int64_t sum = 0;
    for (const auto& [name, technology] : user->system_technologies->technologies) {
        if (in_list(technologies, name))
            sum += std::min(technology->level, level);
    }
    // The target counts the listed names, not the matches, so a name that is repeated or unknown
    // to the player would keep the level from ever completing.
    return percentage(sum, level * std::ssize(technologies));
}

int AchievementTypeTutorialComplete::get_progress(const ModelUser*) const {
    return kComplete;
}

} // namespace zr
