/*
 * Checks what a battle does to the player: rating, rewards, hired ability slots, achievement
 * counters, and the areas and units that a rating opens. A battle is only a pair of requests here,
 * one at its start and one at its finish, whose attributes tell the area, the outcome and whether
 * it was friendly. The tests compare the answers with the user's state afterwards.
 */
#include "support/model/RulesTest.h"

namespace {

using namespace zr;
using Task = AchievementTask;

class MatchRules : public support::RulesTest {
protected:
    std::map<Task, int>& counters = user->system_achievements->tasks.int_tasks;
};

TEST_F(MatchRules, ARatedVictoryNetsTwentyAndADefeatCostsTen) {
    struct Case {
        std::string battle;
        int before, atStart, after;
    };
    // A rated start takes 10 at once, and a victory gives back what was taken plus 20. From 4 only
    // 4 can be taken, so that win ends at 4 + 20 = 24, not 30. Area 0 and friendly battles leave
    // the rating alone.
    const Case cases[] = {
        {"area_index='2' is_winner='true'", 100, 90, 120},
        {"area_index='2' is_winner='true'", 4, 0, 24},
        {"area_index='2'", 4, 0, 0},
        {"area_index='0' is_winner='true'", 50, 50, 50},
        {"area_index='3' is_winner='true' is_friendly='true'", 50, 50, 50},
    };
    for (const Case& each : cases) {
        user->set_rating(each.before);
        EXPECT_EQ(run("<RequestStartBattle " + each.battle + "/>"), "[ChangedUserRating]");
        EXPECT_EQ(answered<ResponseChangedUserRating>()->rating, each.atStart) << each.battle;
        run("<RequestFinishBattle " + each.battle + "/>");
        EXPECT_EQ(user->get_rating(), each.after) << each.battle;
    }
    // Unrated battles count here too: five played, four of them won.
    EXPECT_EQ(std::pair(user->profile->game_counter, user->profile->win_counter), std::pair(5, 4));
}

TEST_F(MatchRules, AVictoryPaysLocksTheHiredSlotsAndCounts) {
    run("<RequestAbilityUnlockSlot slot_index='1'/>");
    run("<RequestAbilitySelect data='ability_mine' slot_index='1'/>");
    // A friendly victory answers with Rewards alone, so the hired slot is still there for the next
    // battle to lock.
    EXPECT_EQ(run("<RequestFinishBattle is_winner='true' area_index='3' is_friendly='true'/>"), "[Rewards]");

    EXPECT_EQ(run("<RequestFinishBattle is_winner='true' area_index='3' time='95' left_time='85' has_radar='true'/>"),
              "[ResourcesChanged ChestSlotChanged ResourceSource Rewards ChangedAbilitySlot ChangedUserRating "
              "AchievementTask]");
    const std::map<Task, int> expected = {{Task::min_time_victory, 95},
                                          {Task::max_time_victory, 85},
                                          {Task::win_times_in_row, 1},
                                          {Task::win_times_with_radar, 1}};
    EXPECT_EQ(answered<ResponseAchievementTask>()->int_tasks, expected);
    EXPECT_EQ(answered<ResponseResourceSource>()->item_type, "3");
    const auto slot = answered<ResponseChangedAbilitySlot>()->model;
    EXPECT_TRUE(slot->is_locked() && slot->data->empty);

    // Slower, and without a left_time, so the records stay at 95 and 85. The defeat in area 0 that
    // follows does not break the row of two, while the later one in area 1 does.
    run("<RequestFinishBattle is_winner='true' area_index='3' time='200'/>");
    run("<RequestFinishBattle area_index='0'/>");
    EXPECT_EQ(std::tuple(counters[Task::min_time_victory], counters[Task::max_time_victory],
                         counters[Task::win_times_in_row]),
              std::tuple(95, 85, 2));
    run("<RequestFinishBattle area_index='1'/>");
    EXPECT_EQ(counters[Task::win_times_in_row], 0);
}

TEST_F(MatchRules, ADoubleRewardAddsTheGoldOnceMoreAndNeverTakesAny) {
    // The purse starts with 100 and gains 40 once; 80 is the doubled total reported in the answer.
    EXPECT_EQ(run("<RequestDoubleRewardForAdsAds gold='40'/>"), "[ResourcesChanged DoubleReward ResourceSource]");
    EXPECT_EQ(answered<ResponseDoubleReward>()->gold, 80);
    run("<RequestDoubleRewardForAdsAds gold='-1000'/>");
    EXPECT_EQ(purse(Resource::gold), 140);
    // The purse already holds 140, so the sum stops at the largest int instead of wrapping to a
    // negative one.
    run("<RequestDoubleRewardForAdsAds gold='2147483647'/>");
    EXPECT_EQ(purse(Resource::gold), INT_MAX);
}

TEST_F(MatchRules, RatingOpensAreasAndAreasOpenUnits) {
    const int threshold = record<DataAreaInfo>("2")->rating_to_inlock;
    for (const auto& [rating, area] : {std::pair(-1, 0), {threshold - 1, 1}, {threshold, 2}})
        EXPECT_EQ(ModelUser::get_current_availabled_area_by_rating(rating), area);
    const std::string& unit = record<DataAreaInfo>("2")->availabled_units.at(0)->name;
    // Areas add up: a unit listed for area 2 is closed in area 1 and still open in area 3.
    EXPECT_FALSE(ModelUser::is_unit_availabled(unit, 1));
    EXPECT_TRUE(ModelUser::is_unit_availabled(unit, 3));
}

} // namespace
