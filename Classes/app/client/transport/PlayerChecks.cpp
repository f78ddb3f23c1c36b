/*
 * Tests a player and its parts for the pointers, counts and ranges that other code relies on, and
 * fills gaps in the collections. The test for a user runs the tests for its parts through the
 * `areWhole` helpers. An absent map entry does not fail it, as `addMissingEntries` can supply that
 * afterwards; a null or misfiled entry does. The order is therefore `isWhole` first, then
 * `addMissingEntries`.
 */
#include "app/client/transport/PlayerChecks.h"

#include "model/DataStorage.h"

#include <algorithm>

namespace {

constexpr std::size_t kAbilitySlots = 3;
constexpr std::size_t kSkillsOfHero = 3;

// Slots are addressed by index, so the count must match exactly. The `isWhole` overload for a new
// entry type has to be declared in the header, above this template, to be found here.
template <class Entry>
bool areWhole(const std::vector<IntrusivePtr<Entry>>& entries, std::size_t count) {
    return entries.size() == count &&
           std::ranges::all_of(entries, [](const auto& each) { return isWhole(each.get()); });
}

template <class Entry>
bool areWhole(const std::map<std::string, IntrusivePtr<Entry>>& entries) {
    // The key must equal the record's name. `isWhole` stands first because it tests the `data`
    // that the name is read from.
    return std::ranges::all_of(
        entries, [](const auto& each) { return isWhole(each.second.get()) && each.second->data->name == each.first; });
}

// `merge` moves over only the keys that `system` lacks, so entries the player already has keep
// their levels.
template <class System, class Entries>
void addMissing(System& system, Entries System::*entries) {
    System fresh;
    fresh.initialize(nullptr);
    (system.*entries).merge(fresh.*entries);
}

} // namespace

// Each pointer is tested before the operand that reads through it, so the order of the operands
// matters.
bool isWhole(const zr::ModelUser* user) {
    return user && user->profile && user->selected_hero && user->selected_hero->kind == zr::UnitKind::hero &&
           user->system_resources && user->system_friends && user->system_friends->friends && user->system_abilities &&
           areWhole(user->system_abilities->models) && areWhole(user->system_abilities->slots, kAbilitySlots) &&
           user->system_cards && areWhole(user->system_cards->units) && user->system_chests &&
           areWhole(user->system_chests->slots, zr::game_params().chest_slots_count) &&
           isWhole(user->system_chests->chest_free.get()) && user->system_technologies &&
           areWhole(user->system_technologies->technologies) && user->system_achievements &&
           areWhole(user->system_achievements->models);
}

// A skill's level must stay below `max_level_of_hero`: if that were 10, 0 to 9 would pass. The
// card's own level has only a lower bound here.
bool isWhole(const zr::ModelUnit* card) {
    const auto isSkill = [](const IntrusivePtr<zr::UnitSkill>& skill) {
        return skill && skill->level >= 0 && skill->level < zr::game_params().max_level_of_hero;
    };
    return card && card->data && card->data->kind == zr::UnitKind::hero && card->level >= 0 &&
           card->skills.size() == kSkillsOfHero && std::ranges::all_of(card->skills, isSkill);
}

// Unlike a skill's, this level may equal its maximum: with `max_level` 5, 0 to 5 pass.
bool isWhole(const zr::ModelTechnology* technology) {
    return technology && technology->data && technology->level >= 0 && technology->level <= technology->data->max_level;
}

// The claimed level may equal the number of levels: with three levels, 0 to 3 pass and 4 fails.
bool isWhole(const zr::ModelAchievement* achievement) {
    return achievement && achievement->data && achievement->claim_reward_level >= 0 &&
           achievement->claim_reward_level <= std::ssize(achievement->data->levels);
}

bool isWhole(const zr::ModelAbility* ability) {
    return ability && ability->data;
}

bool isWhole(const zr::ModelAbilitySlot* slot) {
    return slot && slot->data;
}

bool isWhole(const zr::ChestSlot* slot) {
    return slot && slot->data;
}

bool isWhole(const zr::ChestSlotFree* slot) {
    return slot && slot->data;
}

// Needs a user that has passed `isWhole`, since the systems are dereferenced untested.
// `try_emplace` leaves existing amounts alone and adds only absent currencies, at 0.
void addMissingEntries(zr::ModelUser& user) {
    using zr::Resource;
    for (const Resource currency :
         {Resource::gems, Resource::gold, Resource::gear_1, Resource::gear_2, Resource::gear_3})
        user.system_resources->resources.try_emplace(currency, 0);
    addMissing(*user.system_abilities, &zr::SystemAbilities::models);
    addMissing(*user.system_cards, &zr::SystemCards::units);
    addMissing(*user.system_technologies, &zr::SystemTechnologies::technologies);
    addMissing(*user.system_achievements, &zr::SystemAchievements::models);
}
