/*
 * Checks two lookups that turn a number into a value from a table held by the record: a skill
 * parameter by level, and a hero level with its progress by experience. The records are filled by
 * hand, so no loaded data is needed. Inputs below and above the tables must give defined results.
 */
#include "model/cards/DataHeroLadder.h"
#include "model/skills/DataSkill.h"

#include <gtest/gtest.h>

namespace {

using namespace zr;
using Parameter = UpgradedTechnologyParameter;

TEST(DataSkill, ALevelAddsItsOwnEntryToTheBase) {
    DataSkill skill;
    skill.base_parameters = {{Parameter::damage, 10}};
    skill.upgraded_parameters = {{Parameter::damage, {1, 2.5, 4}}, {Parameter::healing, {5}}};
    // Levels index the upgrades from 0: level 2 gives 10 + 4 = 14, while -1 and 3 have no entry
    // and leave the base 10.
    for (const auto& [level, damage] : {std::pair(-1, 10), {0, 11}, {2, 14}, {3, 10}})
        EXPECT_EQ(skill.get_parameter(Parameter::damage, level), damage) << level;
    EXPECT_EQ(skill.get_parameter(Parameter::healing, 0), 5);
    EXPECT_EQ(skill.get_parameter(Parameter::armor, 0), 0);
}

TEST(DataHeroLadder, ExperienceGivesALevelAndAProgressEvenOutsideTheThresholds) {
    DataHeroLadder ladder;
    EXPECT_EQ(ladder.deprecated_get_progress_exp_current_level(5), 0);
    ladder.deprecated_levels_exp = {0, 100, 300};
    // The level counts thresholds reached, and progress is a percentage of the way to the next:
    // 150 gives (150 - 100) / (300 - 100) = 25. The last level shows 100.
    for (const auto& [experience, level, progress] : {std::tuple(-1, 0, 0), {0, 1, 0}, {150, 2, 25}, {300, 3, 100}}) {
        EXPECT_EQ(ladder.deprecated_get_level(experience), level);
        EXPECT_EQ(ladder.deprecated_get_progress_exp_current_level(experience), progress);
    }
    // Counting stops at the first threshold not reached, so 70 stays at level 0 although it
    // exceeds 50.
    ladder.deprecated_levels_exp = {100, 50};
    EXPECT_EQ(ladder.deprecated_get_level(70), 0);
}

} // namespace
