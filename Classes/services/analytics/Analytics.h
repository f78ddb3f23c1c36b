/*
 * Gives the game a set of static reporting calls, so a caller needs no object. The ad milestones
 * pass a fixed name straight to `event`, while the gem and gold helpers fill in the currency and
 * forward to `currency_spent`. The user id, the start callback and the session flag are static
 * inline members: the whole program shares one copy of them, and they need no definition in a
 * source file.
 */
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>

/// Every event that the game reports to the event-analytics service. The service's reports rely on the names and keys
/// as they are spelled, and on several events sharing a name.
class Analytics {
public:
    using Parameters = std::map<std::string, std::string>;

    /// Every event carries it.
    static inline std::string USER_ID = "0";

    static void registerNatives();
    /// `onStarted` runs once, on a later turn of the main thread, when the session is open.
    static void init(const std::string& apiKey, std::function<void()> onStarted);
    static void onSessionStarted();
    static void set_user(int userId);
    // Keys and values are both text, so numbers must be converted before they go in. The map holds
    // a key once and iterates in key order, not in the order of insertion. Leaving `parameters`
    // out sends an empty map.
    static void event(const std::string& name, const Parameters& parameters = {});

    static void loading_step(int step);
    static void tutorial(const std::string& name, int step);
    static void screen_visited(const std::string& screen, int seconds);
    static void photon_connection_error(bool hasInternet);

    // The two ratings are neighbouring ints, as are the two levels, so swapped arguments compile
    // without a warning.
    static void gameplay_battle_start(int playerRating, int opponentRating, const std::string& opponentType, int area,
                                      const std::string& hero, int heroLevel, int technologyTreeLevel,
                                      const std::string& battleId);
    // The array type fixes the count at three. Elements missing from a braced initialiser become
    // empty strings.
    static void gameplay_battle_start_selected_abilities(const std::string& battleId,
                                                         const std::array<std::string, 3>& slots);
    static void gameplay_battle_finish(int area, const std::string& opponentType, bool playerWon, int matchLength,
                                       const std::string& endingType, const std::string& battleId);
    static void gameplay_unit_hired(const std::string& unit, int leadership, int energy, int matchTime,
                                    const std::string& battleId);
    static void gameplay_unit_destroyed(const std::string& unit, const std::string& side, int leadership, int matchTime,
                                        const std::string& battleId);
    static void gameplay_turret_hired(const std::string& building, int slots, int energy, int matchTime,
                                      const std::string& battleId);
    static void gameplay_turret_destroyed(const std::string& building, const std::string& side, int slots,
                                          int matchTime, const std::string& battleId);
    static void gameplay_bonus_activated(const std::string& bonus, const std::string& side, int matchTime,
                                         const std::string& battleId);
    static void gameplay_ability_used(const std::string& ability, int left, int matchTime, const std::string& battleId);
    // Unlike the gameplay calls above, this one and the next take no battle id.
    static void gameplay_battle_disconnect(int step);
    static void gameplay_battle_opponent_disconnected(int step);

    static void profile_session_status(int sessionLength, const std::string& lastMenu, int gems, int gold,
                                       int matchesInSession, int matchesInTotal, int sessionNumber);
    // The position in the array is all that tells one count from another, so callers must keep to
    // one fixed order. Elements missing from a braced initialiser are 0.
    static void profile_consumables_status(const std::array<int, 6>& counts);

    static void ads_request(const std::string& placement, bool hasInternet);
    // Carries no placement; that is an argument of `ads_request` alone among these three.
    static void ads_started() { event("ads_started"); }
    static void ads_finished() { event("ads_finished"); }
    static void ads_skippable_request(const std::string& placement, bool hasInternet);
    static void ads_skippable_started() { event("ads_skippable_started"); }
    static void ads_skippable_finished() { event("ads_skippable_finished"); }

    static void currency_gain(const std::string& currency, int amount, const std::string& source, int area);
    static void currency_spent(const std::string& currency, int amount, const std::string& source, int area);
    // For example, `gems_spent(50, "chest", 3)` becomes `currency_spent("gems", 50, "chest", 3)`.
    // The amount is passed on with its sign unchanged.
    static void gems_spent(int amount, const std::string& source, int area) {
        currency_spent("gems", amount, source, area);
    }
    static void gold_spent(int amount, const std::string& source, int area) {
        currency_spent("gold", amount, source, area);
    }
    static void currency_balance(const std::string& currency, int amount, int area);
    static void technology_progress(const std::string& technology, int level);
    static void premium_shop_click(const std::string& placement, int sessionNumber);
    static void premium_shop_item_click(const std::string& item, const std::string& source, int sessionNumber);
    // Takes eight entries whatever the chest held; unused ones still have to be present, for
    // instance as empty strings.
    static void chest_open(const std::string& chest, const std::array<std::string, 8>& rewards);

private:
    // Empty until a function is assigned. Calling an empty `std::function` throws, so it has to be
    // tested before use.
    static inline std::function<void()> _onStarted;
    static inline bool _sessionStarted = false;
};
