/*
 * Works out what a hero still needs by looking up its level or experience in the default ladder,
 * without changing the hero.
 */
#include "model/cards/ModelHero.h"

#include "model/DataStorage.h"
#include "model/framework/Containers.h"
#include "model/skills/SpentPoints.h"

namespace zr {

namespace {

constexpr int kTopLevel = 15;
constexpr int kExperiencePerGem = 2;

const DataHeroLadder& ladder() {
    return *DataStorage::shared().get<DataHeroLadder>(DataHeroLadder::DEFAULT);
}

} // namespace

// From kTopLevel on this is 0, even if the ladder has more entries.
int ModelHero::get_cards_to_next_level() const {
    return level >= kTopLevel ? 0 : entry_or(ladder().cards, level);
}

int ModelHero::get_skill_points() const {
    return entry_or(ladder().skill_points, level);
}

int ModelHero::get_free_skill_points() const {
    return get_skill_points() - spent_points(skills);
}

// Past the last threshold the fallback is exp itself, which makes the difference 0.
int ModelHero::get_exp_to_next_level() const {
    return entry_or(ladder().deprecated_levels_exp, ladder().deprecated_get_level(exp), exp) - exp;
}

// The division rounds down, so 5 missing points cost 2; with 1 or 0 missing the price is still 1.
int ModelHero::get_cost_of_buy_level() const {
    return std::max(1, get_exp_to_next_level() / kExperiencePerGem);
}

} // namespace zr
