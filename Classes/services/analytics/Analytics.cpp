/*
 * Sends game events to the analytics library through its Java wrapper. The named methods build a
 * set of text parameters and hand it to one common method, which adds the user and makes the Java
 * call. The session start comes back through a native, and the callback given at init then runs
 * once. The session flag, callback and user are shared by the whole class. The strings used as
 * event names and keys are what the reports are stored under, so renaming one splits its data.
 */
#include "services/analytics/Analytics.h"

#include "core/runtime/ParamCollection.h"
#include "engine/app/Director.h"
#include "services/JavaBind.h"

namespace {

constexpr const char* kJavaClass = "FlurryImpl";

/// Adds the values under the keys `prefix`1, `prefix`2 and so on.
template <class Values>
Analytics::Parameters withNumbered(Analytics::Parameters parameters, const std::string& prefix, const Values& values) {
    // Counting starts at 1, so with prefix "slot_" the first value gets "slot_1". The parameters
    // are taken by value and the extended set is returned, which lets a caller pass fixed entries
    // straight in.
    int number = 0;
    for (const auto& value : values)
        parameters[prefix + toStr(++number)] = toStr(value);
    return parameters;
}

} // namespace

void Analytics::registerNatives() {
    JavaBind::registerNative(kJavaClass, "nativeSessionStarted", [](const phone::Arguments&) {
        // The flag stays set, so a later init knows that the session runs and does not wait for a
        // report that has already come.
        _sessionStarted = true;
        onSessionStarted();
    });
}

void Analytics::init(const std::string& apiKey, std::function<void()> onStarted) {
    _onStarted = std::move(onStarted);
    // With a running session the callback is posted, not called here. It therefore runs after init
    // has returned in both cases, since the native's handler is posted too.
    if (_sessionStarted)
        engine::Director::shared().scheduler().post(onSessionStarted);
    else
        JavaBind(kJavaClass, "init", "%s").call({apiKey});
}

void Analytics::onSessionStarted() {
    // The callback is taken out before it runs, so it runs at most once and may itself call init
    // with a new one. If none is set, nothing happens.
    if (const auto callback = std::exchange(_onStarted, nullptr))
        callback();
}

void Analytics::set_user(int userId) {
    // Affects the events sent from now on; the stored text is read anew for each event.
    USER_ID = toStr(userId);
}

void Analytics::event(const std::string& name, const Parameters& parameters) {
    ParamCollection collection(parameters.begin(), parameters.end());
    // Added after the caller's parameters, so the current user replaces any "user_id" among them.
    collection["user_id"] = USER_ID;
    // Java receives two strings: the event's name and all the parameters joined into one text.
    JavaBind(kJavaClass, "logEvent", "%s%s").call({name, collection.string()});
}

void Analytics::loading_step(int step) {
    // The event's name is fixed, so loading steps are told apart by the "step" value alone.
    event("start_loading", {{"step", toStr(step)}});
}

void Analytics::tutorial(const std::string& name, int step) {
    // Here the caller's name is the event itself, so each tutorial gets its own event with its own
    // steps.
    event(name, {{"step", toStr(step)}});
}

void Analytics::screen_visited(const std::string& screen, int seconds) {
    // The length is the time spent, so this is meant to be sent when a screen is left, not when it
    // is entered.
    event("screen_visited", {{"screen_id", screen}, {"length", toStr(seconds)}});
}

void Analytics::photon_connection_error(bool hasInternet) {
    event("photon_connection_error", {{"has_internet", toStr(hasInternet)}});
}

void Analytics::gameplay_battle_start(int playerRating, int opponentRating, const std::string& opponentType, int area,
                                      const std::string& hero, int heroLevel, int technologyTreeLevel,
                                      const std::string& battleId) {
    // Several keys differ from the parameter names: ratings go out as cups and the area as an
    // arena index. The hero and its level share one value, so hero "knight" at level 7 is sent as
    // "knight,7".
    event("battle_start", {{"player_cups", toStr(playerRating)},
                           {"opponent_cups", toStr(opponentRating)},
                           {"opponent_type", opponentType},
                           {"arena_index", toStr(area)},
                           {"selected_hero", hero + "," + toStr(heroLevel)},
                           {"technology_tree_level", toStr(technologyTreeLevel)},
                           {"battle_id", battleId}});
}

void Analytics::gameplay_battle_start_selected_abilities(const std::string& battleId,
                                                         const std::array<std::string, 3>& slots) {
    // Gives "slot_1" to "slot_3" in the order of the array. The battle id links this event to the
    // "battle_start" of the same battle, which does not carry the abilities.
    event("battle_start_abilities", withNumbered({{"battle_id", battleId}}, "slot_", slots));
}

void Analytics::gameplay_battle_finish(int area, const std::string& opponentType, bool playerWon, int matchLength,
                                       const std::string& endingType, const std::string& battleId) {
    // The opponent type and arena are sent again, so results can be grouped without looking up the
    // start event. The id still ties the two together.
    event("battle_finish", {{"arena_index", toStr(area)},
                            {"opponent_type", opponentType},
                            {"player_win", toStr(playerWon)},
                            {"match_length", toStr(matchLength)},
                            {"ending_type", endingType},
                            {"battle_id", battleId}});
}

void Analytics::gameplay_unit_hired(const std::string& unit, int leadership, int energy, int matchTime,
                                    const std::string& battleId) {
    // The match time places the hiring within the battle, and the energy is sent as a balance, not
    // as the price of the unit.
    event("unit_hired", {{"unit_type", unit},
                         {"leadepships", toStr(leadership)},
                         {"energy_balance", toStr(energy)},
                         {"match_time", toStr(matchTime)},
                         {"battle_id", battleId}});
}

void Analytics::gameplay_unit_destroyed(const std::string& unit, const std::string& side, int leadership, int matchTime,
                                        const std::string& battleId) {
    event("unit_destroyed", {{"unit_type", unit},
                             {"side", side},
                             {"leadepships", toStr(leadership)},
                             {"match_time", toStr(matchTime)},
                             {"battle_i", battleId}});
}

void Analytics::gameplay_turret_hired(const std::string& building, int slots, int energy, int matchTime,
                                      const std::string& battleId) {
    event("turret_hired", {{"building_type", building},
                           {"slots", toStr(slots)},
                           {"energy_balance", toStr(energy)},
                           {"match_time", toStr(matchTime)},
                           {"battle_i", battleId}});
}

void Analytics::gameplay_turret_destroyed(const std::string& building, const std::string& side, int slots,
                                          int matchTime, const std::string& battleId) {
    // Carries the side, which the event for hiring a turret does not, so losses can be told apart
    // by owner.
    event("turret_destroyed", {{"building_type", building},
                               {"side", side},
                               {"slots", toStr(slots)},
                               {"match_time", toStr(matchTime)},
                               {"battle_id", battleId}});
}

void Analytics::gameplay_bonus_activated(const std::string& bonus, const std::string& side, int matchTime,
                                         const std::string& battleId) {
    // Uses the same "side" key as the destruction events, so one grouping by side serves them all.
    event("bonus_activated",
          {{"bonus_type", bonus}, {"side", side}, {"match_time", toStr(matchTime)}, {"battle_id", battleId}});
}

void Analytics::gameplay_ability_used(const std::string& ability, int left, int matchTime,
                                      const std::string& battleId) {
    // "ability_left" is the count that the caller passes, sent unchanged; nothing is subtracted
    // here.
    event("ability_used", {{"ability_type", ability},
                           {"ability_left", toStr(left)},
                           {"match_time", toStr(matchTime)},
                           {"battle_id", battleId}});
}

void Analytics::gameplay_battle_disconnect(int step) {
    // Shares its event name with the opponent's disconnect below. The fixed "side" value is what
    // separates the two, so both must keep the same name and differ there.
    event("gameplay_battle_disconnect", {{"step", toStr(step)}, {"side", "self"}});
}

void Analytics::gameplay_battle_opponent_disconnected(int step) {
    // The same event seen from the other end: a disconnect at step 3 differs from the player's own
    // only in "side".
    event("gameplay_battle_disconnect", {{"step", toStr(step)}, {"side", "opponent"}});
}

void Analytics::profile_session_status(int sessionLength, const std::string& lastMenu, int gems, int gold,
                                       int matchesInSession, int matchesInTotal, int sessionNumber) {
    event("ads_request", {{"session_length", toStr(sessionLength)},
                          {"last_menu", lastMenu},
                          {"gems_balance", toStr(gems)},
                          {"gold_balance", toStr(gold)},
                          {"matches_per_session", toStr(matchesInSession)},
                          {"matches_total", toStr(matchesInTotal)},
                          {"session_number", toStr(sessionNumber)}});
}

void Analytics::profile_consumables_status(const std::array<int, 6>& counts) {
    // The six counts become "consumable_1" to "consumable_6". The position in the array is the
    // only thing that identifies a consumable, so its order must stay fixed.
    event("ads_request", withNumbered({}, "consumable_", counts));
}

void Analytics::ads_request(const std::string& placement, bool hasInternet) {
    // The internet flag tells requests made offline from those made with a connection.
    event("ads_request", {{"where", placement}, {"has_internet", toStr(hasInternet)}});
}

void Analytics::ads_skippable_request(const std::string& placement, bool hasInternet) {
    // Kept under its own event name, with the same keys as the other ads request, so the two kinds
    // can be compared.
    event("ads_skippable_request", {{"where", placement}, {"has_internet", toStr(hasInternet)}});
}

void Analytics::currency_gain(const std::string& currency, int amount, const std::string& source, int area) {
    // The event name tells a gain from an expense, and the amount is sent as given. The source
    // says where the currency came from.
    event("currency_gain",
          {{"currency", currency}, {"count", toStr(amount)}, {"source", source}, {"area", toStr(area)}});
}

void Analytics::currency_spent(const std::string& currency, int amount, const std::string& source, int area) {
    // Uses the same keys as the gain, so the two can be set against each other by currency, source
    // and area.
    event("currency_spent",
          {{"currency", currency}, {"count", toStr(amount)}, {"source", source}, {"area", toStr(area)}});
}

void Analytics::currency_balance(const std::string& currency, int amount, int area) {
    // The currency is part of the event name: "gold" is sent as "gold_balance". Each currency thus
    // has an event of its own, and a new one needs no change here.
    event(currency + "_balance", {{"currency", currency}, {"count", toStr(amount)}, {"area", toStr(area)}});
}

void Analytics::technology_progress(const std::string& technology, int level) {
    // Sends the level itself, not the step from the one before.
    event("technology_progress", {{"technology_id", technology}, {"technology_level", toStr(level)}});
}

void Analytics::premium_shop_click(const std::string& placement, int sessionNumber) {
    // The session number shows how far into their playing history a user reached for the shop.
    event("premium_shop_click", {{"placement", placement}, {"session_number", toStr(sessionNumber)}});
}

void Analytics::premium_shop_item_click(const std::string& item, const std::string& source, int sessionNumber) {
    event("premium_shop_click",
          {{"item_id", item}, {"click_source", source}, {"session_number", toStr(sessionNumber)}});
}

void Analytics::chest_open(const std::string& chest, const std::array<std::string, 8>& rewards) {
    // All eight entries get a key, "reward_1" to "reward_8", including those whose text is empty,
    // so a chest with fewer rewards still fills the whole range.
    event("chest_open", withNumbered({{"chest_name", chest}}, "reward_", rewards));
}
