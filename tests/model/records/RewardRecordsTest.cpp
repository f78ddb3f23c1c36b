/*
 * Checks how reward records decide between a fixed and a drawn result, and how candidates and
 * ladder steps are picked. Rewards are parsed from short XML or built in place, then asked
 * directly without granting them to a player. Draws are scripted where the outcome matters, which
 * makes the drawn count predictable.
 */
#include "model/DataStorage.h"
#include "model/framework/Factory.h"
#include "model/rewards/RewardKinds.h"
#include "support/model/GameData.h"
#include "support/model/ScriptedDraws.h"

#include <gtest/gtest.h>

namespace {

using namespace zr;

// A chance below 100 percent, an open range or several candidates each call for a draw. A given
// count settles a range even beside min and max, and so do equal bounds. The chest reward differs:
// percent 50 with a single chest is not random.
TEST(RewardRecords, ARewardIsRandomWhenGrantingItTakesADraw) {
    const std::pair<const char*, bool> cases[] = {
        {"<DataRewardScore><range count='50'/></DataRewardScore>", false},
        {"<DataRewardScore percent='99'><range count='50'/></DataRewardScore>", true},
        {"<DataRewardScore><range min='1' max='3'/></DataRewardScore>", true},
        {"<DataRewardScore><range min='1' max='3' count='2'/></DataRewardScore>", false},
        {"<DataRewardScore><range min='5' max='5'/></DataRewardScore>", false},
        {"<DataRewardAbility><abilities><pair key='a'/><pair key='b'/></abilities></DataRewardAbility>", true},
        {"<DataRewardUnitCards><units><pair key='a'/></units></DataRewardUnitCards>", false},
        {"<DataRewardUnitCards percent='1'/>", true},
        {"<DataRewardChest percent='50'><chests><pair key='a'/></chests></DataRewardChest>", false},
        {"<DataRewardChest><chests><pair key='a'/><pair key='b'/></chests></DataRewardChest>", true},
    };
    for (const auto& [text, random] : cases)
        EXPECT_EQ(Factory::shared().create_command<DataReward>(text)->is_random(), random) << text;
}

// The scripted draw of 2 turns the range 1 to 3 into 3. Afterwards only count is written, so the
// range has become fixed and min and max no longer appear.
TEST(RewardRecords, ADrawnRangeIncludesItsMaximumAndBecomesFixed) {
    const support::ScriptedDraws draws{2};
    RewardRandomRange range;
    range.min = 1;
    range.max = 3;
    range.generate_count();
    EXPECT_EQ(Factory::to_xml(range), R"(<RewardRandomRange count="3"/>)");
}

// Without candidates the result is null, so callers must check it. Otherwise name order decides:
// iron comes before wooden although it is listed second.
TEST(RewardRecords, TheFixedRecordIsTheFirstCandidateByName) {
    support::loadShippedData();
    DataRewardChest reward;
    EXPECT_EQ(reward.get_non_random_chest(), nullptr);
    reward.chests = {{"wooden", 9}, {"iron", 1}};
    EXPECT_EQ(reward.get_non_random_chest()->name, "iron");
}

TEST(RewardRecords, ALadderGivesTheFirstStepThatReachesTheRatingOrItsLast) {
    DataRewardLadder ladder;
    EXPECT_TRUE(ladder.get_rewards_by_rating(0).empty());
    // The ratings are deliberately unsorted, because the search follows list order. Rating 200
    // takes the step of 300, which comes before the exact match, and 301 exceeds them all and
    // falls to the last step.
    for (const int rating : {100, 300, 200}) {
        DataRewardLadderPair& step = ladder.ladder.emplace_back();
        step.rating = rating;
        step.rewards = {make_intrusive<DataRewardNoAds>()};
    }
    for (const auto& [rating, step] : {std::pair(-1, 0), {100, 0}, {101, 1}, {200, 1}, {301, 2}})
        EXPECT_TRUE(ladder.get_rewards_by_rating(rating) == ladder.ladder[step].rewards) << rating;
}

} // namespace
