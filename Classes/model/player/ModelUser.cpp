/*
 * Holds the player's state and the rules that span its systems. A new player is set up by
 * initialize, which creates the systems one after another; answers then gather in pending_changes.
 * The rating is staked at the start of a battle and settled on victory, with rating_negative
 * carrying what could not be taken. The rest works out prices, unlocked areas and waiting times
 * from the game's data.
 */
#include "model/player/ModelUser.h"

#include "model/DataStorage.h"
#include "model/framework/Containers.h"
#include "model/framework/Conversions.h"
#include "model/framework/Saturated.h"

#include <algorithm>
#include <cmath>

namespace zr {

namespace {

// The stake is taken at the start, so a defeat needs no step of its own. A win gives 30 back, 20
// more than before the battle.
constexpr int kBattleStake = 10;
constexpr int kVictoryGain = 30;

bool is_rated(int area_index, bool is_friendly) {
    return area_index > 0 && !is_friendly;
}

template <class System, class... Arguments>
void start_system(IntrusivePtr<System>& system, Arguments... arguments) {
    // Stored in the user before it is initialized, so code that gets the user can already reach
    // the system through it.
    system = make_intrusive<System>();
    system->initialize(arguments...);
}

} // namespace

void ModelUser::initialize(int time, const std::string& name) {
    profile = make_intrusive<UserProfile>();
    profile->name = name;
    set_rating(0);
    selected_hero = DataStorage::shared().get<DataUnit>("hero_gregory");
    start_system(system_cards, this);
    start_system(system_chests, this, time);
    start_system(system_technologies, this);
    start_system(system_friends, this);
    start_system(system_abilities, this);
    start_system(system_resources, this);
    start_system(system_achievements, this);
    // Set last, when all the systems exist.
    initialized = true;
}

void ModelUser::push_change(IntrusivePtr<CommandBase> answer) {
    // The sequence is made on the first answer, so it may be null while nothing has been pushed.
    if (!pending_changes)
        pending_changes = make_intrusive<CommandSequence>();
    pending_changes->commands.push_back(std::move(answer));
}

void ModelUser::on_start_battle(int area_index, bool is_friendly) {
    ++profile->game_counter;
    if (!is_rated(area_index, is_friendly))
        return;
    // At rating 4 this holds -6 while the rating shows 0. The next rated start overwrites it, so
    // debts do not add up over defeats.
    rating_negative = rating - kBattleStake;
    rating = std::max(0, rating_negative);
}

void ModelUser::on_victory(int area_index, bool is_friendly) {
    ++profile->win_counter;
    if (!is_rated(area_index, is_friendly))
        return;
    set_rating(saturated_sum(rating, kVictoryGain));
    // Takes the debt off the gain: a start at 4 gives 0 + 30 - 6 = 24, the same as 4 - 10 + 30.
    // Clearing it keeps a later win from paying again.
    if (rating_negative < 0)
        rating += std::exchange(rating_negative, 0);
}

// Short waits are priced on a logarithm, which meets the straight line of the long ones at two hours.
int ModelUser::get_cost_of_boost(int seconds) {
    constexpr int kLongWait = 7200;
    constexpr float kSecondsPerGem = 720;
    constexpr float kMinuteScale = 1.702f;
    constexpr double kGemsPerLogarithm = 18.8f / 10.0;
    if (seconds >= kLongWait)
        return static_cast<int>(static_cast<float>(seconds) / kSecondsPerGem);
    // Whole minutes, at least 1, so zero or negative waits also cost 1 gem. An hour gives ln(60 *
    // 1.702) * 1.88, about 8.7, cut to 8; two hours cost 7200 / 720 = 10.
    const double scaledMinutes = static_cast<float>(std::max(1, seconds / 60)) * kMinuteScale;
    return std::max(1, static_cast<int>(std::log(scaledMinutes) * kGemsPerLogarithm));
}

int ModelUser::get_current_availabled_area_by_rating(int rating) {
    int highest = 0;
    for (const auto& [key, area] : DataStorage::shared().area_infoes) {
        // Keys are text and are compared as numbers, so area 10 beats area 9. With no area in
        // reach the result is 0.
        if (area.rating_to_inlock <= rating)
            highest = std::max(highest, strToInt(key));
    }
    return highest;
}

bool ModelUser::is_unit_availabled(const std::string& unit_name, int area_index) {
    return std::ranges::any_of(DataStorage::shared().area_infoes, [&](const auto& area) {
        // Units of earlier areas stay available, so each area up to and including area_index is
        // searched.
        return strToInt(area.first) <= area_index &&
               std::ranges::count(area.second.availabled_units, unit_name, &DataUnit::name) > 0;
    });
}

float ModelUser::get_technology_upgraded_unit_parameter(UpgradedTechnologyParameter parameter,
                                                        const DataUnit* unit) const {
    return system_technologies->get_technology_upgraded_unit_parameter(parameter, unit);
}

float ModelUser::get_technology_upgraded_parameter(UpgradedTechnologyParameter parameter) const {
    return system_technologies->get_technology_upgraded_parameter(parameter);
}

int ModelUser::get_technology_tree_level() const {
    return system_technologies->get_technology_tree_level();
}

void ModelUser::update_timers(int time) {
    // A user without technologies is allowed here, while the three getters above need them to
    // exist.
    if (system_technologies)
        system_technologies->update_timers(this, time);
}

int ModelUser::get_left_time_to_rewarded_video(UserTimers timer, int now) const {
    const auto watched = timers.find(timer);
    if (watched == timers.end())
        return 0;
    // Throws std::out_of_range if a watched timer has no pause in the parameters. Watched at 1000
    // with a pause of 300, the video is 200 seconds away at 1100 and ready from 1300 on.
    const int pause = game_params().reward_video_frequence.at(timer);
    // An answer from the server may carry any time.
    return std::max(0, saturated_sum(static_cast<std::int64_t>(watched->second) + pause, -std::int64_t{now}));
}

bool ModelUser::has_purchased(const std::string& product) const {
    return in_list(purchased_products, product);
}

} // namespace zr
