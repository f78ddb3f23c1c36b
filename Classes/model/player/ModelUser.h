#pragma once

#include "model/abilities/SystemAbilities.h"
#include "model/achievements/SystemAchievements.h"
#include "model/cards/SystemCards.h"
#include "model/chests/SystemChests.h"
#include "model/friends/SystemFriends.h"
#include "model/general/UserTimers.h"
#include "model/player/UserProfile.h"
#include "model/protocol/CommandBase.h"
#include "model/resources/SystemResources.h"
#include "model/technologies/SystemTechnologies.h"

namespace zr {

/// One player's whole state. Each feature's state and rules live in one of the seven systems, which report every change
/// here as an answer for the client.
class ModelUser : public Object {
public:
    bool initialized = false;
    int id = 0;
    IntrusivePtr<UserProfile> profile;
    const DataUnit* selected_hero = nullptr;
    IntrusivePtr<SystemAbilities> system_abilities;
    IntrusivePtr<SystemCards> system_cards;
    IntrusivePtr<SystemChests> system_chests;
    IntrusivePtr<SystemTechnologies> system_technologies;
    IntrusivePtr<SystemFriends> system_friends;
    IntrusivePtr<SystemResources> system_resources;
    IntrusivePtr<SystemAchievements> system_achievements;
    int rating = -1;
    /// The rating after the last battle's stake, before the floor at 0. A victory settles what could not be paid.
    int rating_negative = 0;
    std::vector<std::string> purchased_products;
    /// When each rewarded video was last watched.
    std::map<UserTimers, int> timers;
    bool no_ads_purchased = false;
    bool allow_cheats = false;
    bool dont_use_facebook_login_button = false;
    /// Not written. Empty until the first change; whoever runs a request clears it afterwards.
    IntrusivePtr<CommandSequence> pending_changes;

    /// Sets up a new player.
    void initialize(int time, const std::string& name);

    void push_change(IntrusivePtr<CommandBase> answer);
    /// Pushes a new answer, for the caller to fill.
    template <class Answer>
    Answer& push_new() {
        const auto answer = make_intrusive<Answer>();
        push_change(answer);
        return *answer;
    }

    int get_rating() const { return rating; }
    void set_rating(int value) { rating = value; }
    /// A rated battle takes its stake at the start, so that leaving it counts as a defeat.
    void on_start_battle(int area_index, bool is_friendly);
    void on_victory(int area_index, bool is_friendly);

    /// The gems that skip a wait; at least 1.
    static int get_cost_of_boost(int seconds);

    static int get_current_availabled_area_by_rating(int rating);
    int get_current_availabled_area() const { return get_current_availabled_area_by_rating(rating); }
    static bool is_unit_availabled(const std::string& unit_name, int area_index);

    float get_technology_upgraded_unit_parameter(UpgradedTechnologyParameter parameter, const DataUnit* unit) const;
    float get_technology_upgraded_parameter(UpgradedTechnologyParameter parameter) const;
    int get_technology_tree_level() const;
    /// Completes the research whose time is over.
    void update_timers(int time);

    int get_left_time_to_rewarded_video(UserTimers timer, int now) const;
    void reset_time_rewarded_video(UserTimers timer, int time) { timers[timer] = time; }

    bool has_purchased(const std::string& product) const;

    ZR_CLASS(ModelUser, Object, initialized, id, profile, selected_hero, system_abilities, system_cards, system_chests,
             system_technologies, system_friends, system_resources, system_achievements, rating, rating_negative,
             purchased_products, timers, no_ads_purchased, allow_cheats, dont_use_facebook_login_button);
};

} // namespace zr
