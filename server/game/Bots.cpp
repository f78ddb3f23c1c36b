/*
 * Makes up an opponent around a given rating: a new user gets a random name, a slightly shifted
 * rating and a random hero, then technologies and abilities from the matching bot parameters. The
 * hero's training and the choice of parameters go by the rating asked for, not the shifted one.
 */
#include "server/game/Bots.h"

#include "model/DataStorage.h"
#include "model/framework/Containers.h"
#include "model/framework/Conversions.h"
#include "model/framework/Saturated.h"

namespace server {

namespace {

constexpr const char* kNames[] = {"Dusty Marlow", "Iron Vesna", "Sgt. Halloran", "Copper Jack",
                                  "Old Tamsin",   "Rook",       "Salt Widow",    "Major Okoro",
                                  "Flint",        "Red Ilya",   "Wren Calloway", "Capt. Brandt"};
constexpr int kRatingSpread = 15;
constexpr int kRatingPerHeroLevel = 70;

template <class List>
const auto& anyOf(const List& list) {
    // The upper bound is the size, so the list must not be empty.
    return list[zr::random_int(0, static_cast<int>(std::size(list)))];
}

void trainHero(zr::ModelUnit& card, int rating) {
    // At rating 150 the quotient is 2, so a card at level 1 climbs to 3, or stops sooner if it has
    // no further level.
    while (card.has_next_level() && card.level <= rating / kRatingPerHeroLevel)
        ++card.level;
    const int points = card.get_skill_points();
    // Points are dealt in turns: 5 points over 3 skills raise them by 2, 2 and 1. The total is
    // read once, after the levelling and before any skill rises.
    for (int point = 0; point < points; ++point)
        ++card.skills[point % card.skills.size()]->level;
}

void equip(zr::ModelUser& bot, const zr::DataBotParameters& parameters) {
    for (const auto& [name, technology] : bot.system_technologies->technologies)
        technology->level = zr::value_or(parameters.technologies_level, name);

    const zr::SystemAbilities& abilities = *bot.system_abilities;
    for (const auto& slot : abilities.slots)
        slot->clear();
    int filled = 0;
    for (const auto& [name, ability] : abilities.models) {
        ability->storage_count = zr::value_or(parameters.abilities_count, name);
        // Slots fill from 0 without gaps, since an ability with no charges takes none. Once no
        // slot is found, further abilities still get their count but are not equipped.
        if (zr::ModelAbilitySlot* slot = abilities.find_slot(filled); slot && ability->storage_count > 0) {
            slot->data = ability->data;
            slot->locked = false;
            ++filled;
        }
    }
}

} // namespace

IntrusivePtr<zr::ModelUser> makeBot(int rating, int now) {
    auto bot = make_intrusive<zr::ModelUser>();
    bot->initialize(now, anyOf(kNames));
    // The shift can pass below zero for a low rating, so 5 with a shift of -12 becomes 0.
    bot->set_rating(std::max(0, zr::saturated_sum(rating, zr::random_int(-kRatingSpread, kRatingSpread + 1))));
    bot->profile->rating = bot->get_rating();
    bot->selected_hero = anyOf(zr::game_params().heroes_order);
    trainHero(*bot->system_cards->find_card(bot->selected_hero), rating);
    for (const auto& [name, parameters] : zr::DataStorage::shared().bot_parameterses) {
        // Both ends of the range count. If ranges overlap, the later parameters win, because
        // equipping sets the levels again and clears the slots first.
        if (parameters.rating_min <= rating && rating <= parameters.rating_max)
            equip(*bot, parameters);
    }
    return bot;
}

} // namespace server
