/*
 * Keeps a user's cards by unit name and applies the card rules to them. Upgrades, training and
 * resets come from requests whose can_execute has to hold first; add_cards and set_level take a
 * unit directly. Each of these changes the card in place and then calls push_changes, so that the
 * user gets a response with the new state.
 */
#include "model/cards/SystemCards.h"

#include "model/DataStorage.h"
#include "model/cards/CardMessages.h"
#include "model/framework/Containers.h"
#include "model/framework/Saturated.h"
#include "model/skills/SpentPoints.h"

namespace zr {

namespace {

constexpr int kSkillsOfCard = 3;

const DataCardsLadder& ladder() {
    return *DataStorage::shared().get<DataCardsLadder>(DataCardsLadder::DEFAULT);
}

} // namespace

bool ModelUnit::has_next_level() const {
    // The last index of the ladder is the top level: with 5 entries, level 3 has a next one and
    // level 4 does not. The signed size makes an empty ladder give -1 here instead of a huge
    // number.
    return level < std::ssize(ladder().cards) - 1;
}

int ModelUnit::get_skill_points() const {
    return entry_or(ladder().skill_points, level);
}

int ModelUnit::get_free_skill_points() const {
    return get_skill_points() - spent_points(skills);
}

int ModelUnit::get_cards_to_next_level() const {
    // Reads entry level + 1, as this ladder's entries are about reaching a level, while ModelHero
    // reads entry level from its own. A 0 means that there is no next level, not that it is free.
    return has_next_level() ? entry_or(ladder().cards, level + 1) : 0;
}

int ModelUnit::get_cost_to_upgrade() const {
    return has_next_level() ? entry_or(ladder().cost, level + 1) : 0;
}

// Makes the cards that a user has an entry for from the start, at level 0 with nothing collected.
void SystemCards::initialize(ModelUser* user) {
    for (const char* hero : {"hero_commander", "hero_elizabeth", "hero_gregory"})
        initialize_unit(user, hero);
}

void SystemCards::initialize_unit(ModelUser*, const std::string& name) {
    // The lookup adds an empty entry for a new name, and the reference lets the assignment below
    // fill it inside the map.
    IntrusivePtr<ModelUnit>& card = units[name];
    if (!card)
        card = make_intrusive<ModelUnit>();
    card->data = DataStorage::shared().get<DataUnit>(name);
    card->collected_cards = 0;
    card->level = 0;
    for (int skill = 0; skill < kSkillsOfCard; ++skill)
        card->skills.push_back(make_intrusive<UnitSkill>());
}

// Callers must expect null for a unit without a card. The pointer does not own the card; the map
// does.
ModelUnit* SystemCards::find_card(const DataUnit* unit) const {
    return value_or(units, unit->name).get();
}

// Unlike find_card, this and the next three getters need the card to exist, because at() throws
// otherwise.
int SystemCards::get_cards_to_next_level(const DataUnit* unit) const {
    return units.at(unit->name)->get_cards_to_next_level();
}

int SystemCards::get_cost_to_upgrade(const DataUnit* unit) const {
    return units.at(unit->name)->get_cost_to_upgrade();
}

int SystemCards::get_skill_points(const DataUnit* unit) const {
    return units.at(unit->name)->get_skill_points();
}

int SystemCards::get_free_skill_points(const DataUnit* unit) const {
    return units.at(unit->name)->get_free_skill_points();
}

void SystemCards::upgrade_level(ModelUser* user, const RequestUnitUpgradeLevel* request) {
    ModelUnit* card = units.at(request->data->name).get();
    // Both prices depend on the current level, so they must be taken before it rises. Going from
    // level 2 to 3 uses entry 3 of each list; after the increment it would be entry 4.
    user->system_resources->sub_resource(user, Resource::gold, card->get_cost_to_upgrade());
    card->collected_cards -= card->get_cards_to_next_level();
    ++card->level;
    push_changes(user, card);
}

void SystemCards::train_skills(ModelUser* user, const RequestUnitSkillsTrain* request) {
    ModelUnit* card = units.at(request->data->name).get();
    // Skills beyond the end of the request keep their levels, as can_execute assumed when it added
    // them up.
    for (std::size_t index = 0; index < request->skills.size(); ++index)
        card->skills.at(index)->level = request->skills[index];
    push_changes(user, card);
}

void SystemCards::reset_skills(ModelUser* user, const RequestUnitSkillsReset* request) {
    ModelUnit* card = units.at(request->data->name).get();
    user->system_resources->sub_resource(user, Resource::gems, game_params().hero_skills_reset_cost);
    // Free points are worked out from the skills, not stored, so clearing the levels is enough to
    // give them back.
    for (const auto& skill : card->skills)
        skill->level = 0;
    push_changes(user, card);
}

void SystemCards::add_cards(ModelUser* user, const DataUnit* unit, int count) {
    ModelUnit* card = find_card(unit);
    if (!card)
        return;
    card->collected_cards = saturated_sum(card->collected_cards, count);
    // The first card unlocks the unit and is used up by that: at level 0 with none collected, a
    // count of 5 leaves level 1 and 4 cards.
    if (card->level == 0) {
        card->level = 1;
        card->collected_cards = saturated_sum(card->collected_cards, -1);
    }
    push_changes(user, card);
}

void SystemCards::set_level(ModelUser* user, const DataUnit* unit, int level) {
    // Takes no cards or gold, and leaves the collected cards as they are.
    if (ModelUnit* card = find_card(unit)) {
        card->level = level;
        push_changes(user, card);
    }
}

// Called last in each rule, once the card has its final values.
void SystemCards::push_changes(ModelUser* user, ModelUnit* card) {
    user->push_new<ResponseChangedModelUnit>().model = card;
}

} // namespace zr
