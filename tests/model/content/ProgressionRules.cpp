/*
 * Checks the loaded store for values out of range, lists of the wrong length, broken sequences and
 * names that lead nowhere. checkProgression() walks the maps and hands each record to its own
 * function together with a Subject, which turns a broken rule into a line naming that record. A
 * broken rule does not end the walk, so one run reports them together. The functions only read the
 * store, which must already be loaded and hold the required records.
 */
#include "ContentCheck.h"

#include "model/DataStorage.h"
#include "model/achievements/AchievementKinds.h"
#include "model/conditions/ConditionKinds.h"

#include <algorithm>
#include <set>

namespace content {

namespace {

using namespace zr;
using Parameter = UpgradedTechnologyParameter;

constexpr std::size_t kTopHeroLevel = 15;
// The message in checkAchievement() repeats this number as text, so the two must change together.
constexpr std::size_t kMostAchievementLevels = 4;
/// Areas are walked in the text order of their keys.
constexpr std::size_t kMostAreas = 10;

// A technology that raises one of these is reported, since the upgrade would have no effect. When
// the game begins to read a parameter, it has to leave this set.
const std::set<Parameter> kUnreadParameters = {Parameter::damage_mass,
                                               Parameter::veteran_exp,
                                               Parameter::veteran_health_increase,
                                               Parameter::veteran_damage_increase,
                                               Parameter::critical_damage_multiplier,
                                               Parameter::generate_energy_on_murder,
                                               Parameter::healing,
                                               Parameter::healing_mass,
                                               Parameter::max};

const DataStorage& data() {
    return DataStorage::shared();
}

void checkParameters(const Subject& subject, const DataParams& params) {
    subject.require(params.chest_slots_count > 0 && params.max_level_of_hero > 1, "needs chest slots and skill levels");
    subject.require(params.unlock_ability_slot_cost > 0 && params.hero_skills_reset_cost > 0 &&
                        params.change_name_cost > 0,
                    "needs its three costs");
    subject.require(!params.shop_products.empty() && !params.shop_offers.empty() && !params.chests_sequence.empty(),
                    "needs products, offers and first chests");
    subject.require(!params.url_privacy_policy.empty() && !params.url_terms_of_use.empty(), "needs both addresses");
    // The pauses are looked up by the number of the timer, so each new member of UserTimers needs
    // an entry in the data as well.
    for (const auto& timer : UserTimers::members())
        subject.require(params.reward_video_frequence.contains(timer.number), "needs a pause for " + timer.name);
    for (const auto& [name, unit] : data().units) {
        // Counts by address, so the list must point at the store's own records. A hero must appear
        // exactly once, and 0 or 2 entries both fail; a unit of another kind must not appear at
        // all.
        subject.require(std::ranges::count(params.heroes_order, &unit) == (unit.kind == UnitKind::hero ? 1 : 0),
                        "heroes_order is wrong about " + name);
    }
}

void checkLadders(Problems& problems) {
    const DataCardsLadder& cards = *data().get<DataCardsLadder>(DataCardsLadder::DEFAULT);
    // All three lists need exactly 15 + 1 = 16 entries. The message holds the 16 as text and must
    // follow a change of kTopHeroLevel.
    for (const std::vector<int>* list : {&cards.cards, &cards.cost, &cards.skill_points})
        Subject(problems, "cards_ladders", cards.name)
            .require(list->size() == kTopHeroLevel + 1, "a list must have 16 entries");

    const DataHeroLadder& hero = *data().get<DataHeroLadder>(DataHeroLadder::DEFAULT);
    const Subject subject(problems, "hero_ladders", hero.name);
    // The two minimums differ by one: 15 entries are enough for the cards, while the skill points
    // need 16. Longer lists pass.
    subject.require(hero.cards.size() >= kTopHeroLevel && hero.skill_points.size() > kTopHeroLevel,
                    "must cover every level");
    subject.require(std::ranges::is_sorted(hero.deprecated_levels_exp), "the thresholds must rise");
}

void checkAreas(Problems& problems) {
    std::size_t number = 0;
    int previousRating = 0;
    for (const auto& [key, area] : data().area_infoes) {
        const Subject subject(problems, "area_infoes", key);
        // The map sorts its keys as text, so "10" would come between "1" and "2" and no longer
        // match the counter. That is why ten areas, 0 to 9, are the most.
        subject.require(key == std::to_string(number) && number < kMostAreas, "areas count from 0 to 9 without gaps");
        // Areas 0 and 1 must both have rating 0, which leaves the previous rating at 0, so area 2
        // needs at least 1. Ratings of 0, 0, 100, 250 pass; 0, 0, 100, 100 fail at area 3.
        subject.require(number <= 1 ? area.rating_to_inlock == 0 : area.rating_to_inlock > previousRating,
                        "the ratings must be 0 up to area 1, and then rise");
        subject.require(!area.pathToXml.empty(), "has no level file");
        // Taken over even after a broken rule, so each area is compared with its direct neighbour.
        previousRating = area.rating_to_inlock;
        ++number;
    }
}

void checkTechnologyCondition(const Subject& subject, const Condition* condition) {
    subject.require(!dynamic_cast<const ConditionTutorialComplete*>(condition), "a server knows of no tutorials");
    if (const auto* needs = dynamic_cast<const ConditionTechnology*>(condition)) {
        const auto other = data().technologies.find(needs->technology_name);
        // The search result is tested first, because the end of the map must not be dereferenced.
        // Level 7 of a technology with 7 levels is reachable, level 8 is not.
        subject.require(other != data().technologies.end() && needs->technology_level <= other->second.max_level,
                        "needs the unreachable " + needs->technology_name);
    }
}

void checkTechnology(const Subject& subject, const DataTechnology& technology) {
    const int levels = technology.max_level;
    subject.require(levels == 1 || levels == 7, "the window draws 1 or 7 levels");
    // Dereferenced without a test, so the record of the tier must exist; the required names
    // include tier_1 to tier_4.
    const DataTechonolyTier& tier = *data().get<DataTechonolyTier>(technology.tier.str());
    // A tier may hold more entries than needed, so a technology with 1 level can use a tier with
    // 7. std::ssize() gives a signed size that compares cleanly with the int.
    subject.require(std::ssize(tier.levels) >= levels && std::ssize(tier.research_duration) >= levels,
                    "its tier must price and time every level");
    for (const auto& condition : technology.conditions)
        checkTechnologyCondition(subject, condition.get());
    subject.require(!technology.parameters.empty(), "raises nothing");
    for (const auto& [parameter, upgrade] : technology.parameters) {
        subject.require(!kUnreadParameters.contains(parameter), "nothing reads " + parameter.str());
        // Unlike the tier, a parameter belongs to this one technology, so its length must match
        // exactly.
        subject.require(std::ssize(upgrade.levels) == levels, parameter.str() + " must cover every level");
        // A unit is reached when it passes all filters; with no filters every unit is. One such
        // unit is enough for the rule below.
        const auto isReached = [&filters = upgrade.filters](const auto& unit) {
            return std::ranges::all_of(filters, [&](const auto& filter) { return filter->is_suitable(&unit.second); });
        };
        subject.require(std::ranges::any_of(data().units, isReached), parameter.str() + " reaches no unit");
    }
}

void checkTier(const Subject& subject, const DataTechonolyTier& tier) {
    // Projects each entry to its currency, so the amounts are left out of the comparison: 10 gold
    // and 5 gems match 20 gold and 8 gems, but not 20 gold alone.
    const auto currency = &std::pair<const Resource, int>::first;
    for (const DataPrice& price : tier.levels) {
        subject.require(!price.resources.contains(Resource::gear), "no player has plain gear");
        // The first price is the pattern for the others; it exists here, because the loop body
        // runs only when there is a price.
        subject.require(std::ranges::equal(price.resources, tier.levels[0].resources, {}, currency, currency),
                        "every price must list the same currencies");
    }
}

template <class Record>
bool allKnown(const std::vector<std::string>& names, const std::map<std::string, Record>& records) {
    // An empty list is refused explicitly, since all_of() is true for it.
    return !names.empty() &&
           std::ranges::all_of(names, [&](const std::string& name) { return records.contains(name); });
}

// Each kind of achievement that refers to a record by name has its own branch, and other kinds
// pass. A new kind with a name needs a branch here, or a wrong name in it goes unnoticed.
bool namesKnownRecords(const AchievementType* level) {
    // The record "empty" is itself a required ability, so the lookup alone would accept it.
    if (const auto* kind = dynamic_cast<const AchievementTypeAbilitiesConsumed*>(level))
        return kind->ability_name != "empty" && data().abilities.contains(kind->ability_name);
    if (const auto* kind = dynamic_cast<const AchievementTypeKillUnits*>(level))
        return data().units.contains(kind->unit_name);
    if (const auto* kind = dynamic_cast<const AchievementTypeHasInapp*>(level))
        return data().shop_products.contains(kind->inapp_name);
    if (const auto* kind = dynamic_cast<const AchievementTypeRecruitUnits*>(level))
        return allKnown(kind->units_list, data().units);
    if (const auto* kind = dynamic_cast<const AchievementTypeTechnologies*>(level))
        return allKnown(kind->technologies, data().technologies);
    return true;
}

void checkAchievement(const Subject& subject, const DataAchievement& achievement) {
    subject.require(!achievement.levels.empty() && achievement.levels.size() <= kMostAchievementLevels,
                    "the window draws 1 to 4 levels");
    // Starts below zero so that a tutorial achievement, which may have the target 0, passes as the
    // first level.
    int previousTarget = -1;
    for (const auto& level : achievement.levels) {
        const int target = level->get_numeric_value();
        subject.require(target > 0 || level->get_type() == AchievementTypeTutorialComplete::TYPE,
                        "needs a positive target");
        // std::exchange() stores the new target and gives the old one for the comparison. Targets
        // 10, 50, 50 are compared as 10 > -1, 50 > 10 and 50 > 50, and the last fails.
        subject.require(target > std::exchange(previousTarget, target), "the targets must rise");
        subject.require(namesKnownRecords(level.get()), "names an unknown record");
    }
}

void checkBot(const Subject& subject, const DataBotParameters& bot) {
    for (const auto& [name, count] : bot.abilities_count)
        subject.require(data().abilities.contains(name), "unknown ability " + name);
    for (const auto& [name, level] : bot.technologies_level)
        subject.require(data().technologies.contains(name) && level <= data().technologies.at(name).max_level,
                        "cannot have this level of " + name);
}

} // namespace

// The checks do not depend on one another; their order only sets the order of the lines.
void checkProgression(Problems& problems) {
    checkLadders(problems);
    checkAreas(problems);
    // The braces build a Subject that lives for the one call and carries the map name and key into
    // each line.
    for (const auto& [key, bot] : data().bot_parameterses)
        checkBot({problems, "bot_parameterses", key}, bot);
    for (const auto& [key, params] : data().paramses)
        checkParameters({problems, "paramses", key}, params);
    for (const auto& [key, technology] : data().technologies)
        checkTechnology({problems, "technologies", key}, technology);
    for (const auto& [key, tier] : data().techonoly_tiers)
        checkTier({problems, "techonoly_tiers", key}, tier);
    for (const auto& [key, achievement] : data().achievements)
        checkAchievement({problems, "achievements", key}, achievement);
}

} // namespace content
