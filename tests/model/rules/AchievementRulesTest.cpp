/*
 * Checks how achievements measure progress and pay out, and how conditions answer yes or no about
 * a player. Battle reports arrive as requests and raise counters in tasks; achievement levels read
 * those counters, or other parts of the user, and turn them into a percentage that decides whether
 * a claim succeeds. The tables of cases set up the user once and parse one small object per row,
 * so all rows see the same state.
 */
#include "model/conditions/ConditionKinds.h"
#include "model/framework/Factory.h"
#include "model/player/ModelBase.h"
#include "support/model/RulesTest.h"

namespace {

using namespace zr;

class AchievementRules : public support::RulesTest {
protected:
    SystemAchievements& achievements = *user->system_achievements;
};

TEST_F(AchievementRules, BattleReportsLeadToAClaimOfEachLevelInTurn) {
    const auto* engineer = record<DataAchievement>("engineer");
    const char* claim = "<RequestAchievementClaimReward data='engineer'/>";
    // The claim is tried before each report, so it must fail until the last required turret is
    // built.
    for (int built = 0; built < engineer->levels[0]->get_numeric_value(); ++built) {
        EXPECT_TRUE(refuses(claim, "Cannot claim reward"));
        EXPECT_EQ(run("<RequestAchievementTaskCreateUnitInBattle unit_name='turret_gun'/>"), "[AchievementTask]");
    }
    EXPECT_EQ(run(claim), "[ResourcesChanged AchievementChanged]");
    // The player starts with 100 gold. The next claim is refused because it concerns the following
    // level, whose target is not met yet.
    EXPECT_EQ(purse(Resource::gold), 100 + engineer->levels[0]->gold_reward);
    EXPECT_TRUE(refuses(claim, "Cannot claim reward"));

    run("<RequestAchievementClaimReward data='recruit'/>");
    EXPECT_TRUE(achievements.is_finished(record<DataAchievement>("recruit")));
    EXPECT_TRUE(refuses("<RequestAchievementClaimReward data='recruit'/>", "Cannot claim reward"));
}

// A unit name that is unknown or left out is refused, while a valid one is echoed in the response
// and counted.
TEST_F(AchievementRules, AReportOfAnUnknownUnitIsRefused) {
    EXPECT_TRUE(refuses("<RequestAchievementTaskCreateUnitInBattle unit_name='x'/>", "Cannot execute request"));
    EXPECT_TRUE(refuses("<RequestAchievementTaskKillUnitInBattle/>", "Cannot execute request"));
    run("<RequestAchievementTaskKillUnitInBattle unit_name='camp'/>");
    EXPECT_EQ(answered<ResponseAchievementTask>()->killed_unit, "camp");
    EXPECT_EQ(achievements.tasks.killed_units.at("camp"), 1);
}

TEST_F(AchievementRules, EachKindMeasuresItsOwnProgress) {
    achievements.tasks.recruited_units = {
        {"soldier_gunner", 7}, {"soldier_melee", 2}, {"turret_gun", 4}, {"turret_tesla", 3}};
    achievements.tasks.killed_units = {{"camp", INT_MAX}};
    achievements.tasks.int_tasks = {{AchievementTask::min_time_victory, 90}};
    user->system_technologies->technologies.at("forced_march")->level = 5;
    user->system_technologies->technologies.at("demolition")->level = 1;
    user->system_abilities->models.at("ability_mine")->consume_count = 2;
    user->system_cards->units.at("hero_commander")->level = 1;
    user->purchased_products = {"a"};
    // Each text continues the class name prefix added below. Rows with nested lists leave the
    // outer element unclosed, which the reader accepts. Expected values are whole percentages,
    // rounded down: 2 of 3 gives 66.
    const std::pair<std::string, int> cases[] = {
        {"AbilitiesConsumed ability_name='ability_mine' count='3'/>", 66},
        {"AllTechnologies level='2'/>", 300 / (2 * std::ssize(user->system_technologies->technologies))},
        {"AnyHeroLevel level='4'/>", 25},
        {"AnyTechnologies level='10'/>", 50},
        {"BuildAnyTurrets times='10'/>", 70},
        {"Count task='count_watch_ads'/>", 0},
        {"HasInapp inapp_name='a'/>", 100},
        {"KillUnits unit_name='camp' count='3'/>", 100},
        {"KillUnits unit_name='no target'/>", 100},
        {"LessThan value='90'/>", 0},
        {"LessThan value='91'/>", 100},
        {"LessThan value='91' task='max_time_victory'/>", 0},
        {"RecruitUnits times='5'><units_list><i value='soldier_gunner'/><i value='soldier_melee'/></units_list>", 70},
        {"Technologies level='2'><technologies><i value='forced_march'/><i value='forced_march'/></technologies>", 50},
    };
    for (const auto& [kind, progress] : cases)
        EXPECT_EQ(
            Factory::shared().create_command<AchievementType>("<AchievementType" + kind)->get_progress(user.get()),
            progress)
            << kind;
}

TEST_F(AchievementRules, TotalProgressGivesEachLevelAnEqualShare) {
    const auto total = [&](std::initializer_list<int> targets, int kills) {
        DataAchievement achievement;
        for (const int target : targets)
            achievement.levels.push_back(Factory::shared().create_command<AchievementType>(
                "<AchievementTypeKillUnits count='" + std::to_string(target) + "'/>"));
        // Assigning instead of adding makes each call independent of the kills set by the one
        // before.
        achievements.tasks.killed_units[""] = kills;
        return achievements.get_total_progress(user.get(), &achievement);
    };
    // The levels share 100 equally, and a level fills from the previous target to its own. With 30
    // kills the first is done and the second is at (30 - 10) / (50 - 10) = half, so 1.5 of 3
    // levels gives 50.
    EXPECT_EQ(total({10, 50, 100}, 30), 50);
    EXPECT_EQ(total({10, 50, 100}, 500), 100);
    // Equal targets leave the second level no distance to cover, which must count as done and not
    // divide by zero. An achievement without levels also counts as complete.
    EXPECT_EQ(total({10, 10}, 10), 100);
    EXPECT_EQ(total({3}, 2), 66);
    EXPECT_EQ(total({}, 0), 100);
}

using ConditionRules = support::RulesTest;

TEST_F(ConditionRules, EachKindAsksItsOwnQuestion) {
    user->set_rating(10);
    user->purchased_products = {"gold_small"};
    user->system_cards->units.at("hero_gregory")->level = 5;
    user->system_chests->slots[1]->put(record<DataChest>("iron"));
    // The answerer is static and outlives this test, so it is cleared after the loop to keep later
    // tests unaffected.
    ConditionTutorialComplete::set_answerer([](const std::string& name) { return name == "chests"; });
    // A rating equal to the limit is enough. Slot 9 does not exist and gives false without an
    // error, and a chest just put in a slot is not unlocked. hero_gregory is at level 5 in both
    // DontHasUnitsWithLevel rows, so the second unit decides the result.
    const std::pair<std::string, bool> cases[] = {
        {"Rating rating='10'/>", true},
        {"Rating rating='11'/>", false},
        {"Technology technology_name='demolition'/>", false},
        {"HasPurchasedItem product='gold_small'/>", true},
        {"HasPurchasedItem product='gold_large'/>", false},
        {"HasChestInSlot data='iron' slot_index='1'/>", true},
        {"HasChestInSlot data='iron' slot_index='1' unlocked='true'/>", false},
        {"HasChestInSlot data='iron' slot_index='9'/>", false},
        {"DontHasUnitsWithLevel level='3'><units><d value='hero_gregory'/><d value='hero_commander'/></units>", true},
        {"DontHasUnitsWithLevel level='3'><units><d value='hero_gregory'/><d value='camp'/></units>", false},
        {"TutorialComplete data='chests'/>", true},
        {"TutorialComplete data='default'/>", false},
    };
    for (const auto& [kind, holds] : cases)
        EXPECT_EQ(Factory::shared().create_command<Condition>("<Condition" + kind)->is_able(user.get()), holds) << kind;
    ConditionTutorialComplete::set_answerer({});

    // The product reaches the player through the model, so user must be set before is_shown is
    // asked. The offer disappears as soon as ads are already removed.
    ModelBase model;
    model.user = user;
    EXPECT_TRUE(record<DataShopProduct>("offer_no_ads")->is_shown(&model));
    user->no_ads_purchased = true;
    EXPECT_FALSE(record<DataShopProduct>("offer_no_ads")->is_shown(&model));
}

} // namespace
