/*
 * Checks how rewards described in XML turn into changes of the user: chances, weights,
 * multipliers, chests, cards and abilities. grant() runs one RewardAcceptor over a list and
 * returns the XML of what was given, while the changes go to the shared answer. Where chance
 * matters, ScriptedDraws supplies the draws, so the expected result can be worked out by hand. The
 * user lives through a whole test, so later grants build on earlier ones.
 */
#include "model/rewards/RewardAcceptor.h"
#include "model/framework/Factory.h"
#include "model/matches/SystemMatches.h"
#include "support/model/RulesTest.h"
#include "support/model/ScriptedDraws.h"

namespace {

using namespace zr;
using support::ScriptedDraws;

class Granting : public support::RulesTest {
protected:
    /// Gives the XML of what was given.
    std::string grant(const std::string& rewards) {
        RewardAcceptor acceptor;
        acceptor.initialize(user.get(), nullptr, now);
        acceptor.set_earned("chest", "test");
        acceptor.grant(Factory::shared()
                           .create_command<RewardsListHelper>("<RewardsListHelper><rewards>" + rewards +
                                                              "</rewards></RewardsListHelper>")
                           ->rewards);
        // Stored in the base class, so that answered() works after a grant as it does after run().
        answer = acceptor.get_changes();
        std::string given;
        for (const auto& reward : acceptor.rewards)
            given += Factory::to_xml(*reward);
        return given;
    }

    // Puts the index beyond the fixed opening chests, so that the next chest is chosen by the
    // reward's own rules.
    void skipFirstChests() { user->system_chests->chest_sequence_index = 99; }
};

TEST_F(Granting, AChanceIsDrawnOnlyWhenThereIsOne) {
    // 30 fails a chance of 30 percent and 29 passes it; 2 then picks 5 + 2 = 7 from the range. A
    // range of one value and a single ability need no draw, hence three taken.
    const ScriptedDraws draws{30, 29, 2};
    const std::string chance =
        "<DataRewardScore percent='30' resource='gold'><range min='5' max='7'/></DataRewardScore>";
    EXPECT_EQ(grant(chance), "");
    EXPECT_EQ(grant(chance), R"(<DataRewardScore resource="gold"><range count="7"/></DataRewardScore>)");
    EXPECT_EQ(grant("<DataRewardScore><range min='5' max='5'/></DataRewardScore>"), "");
    EXPECT_THAT(grant("<DataRewardAbility><abilities><pair key='ability_mine' value='7'/></abilities><range "
                      "count='2'/></DataRewardAbility>"),
                testing::HasSubstr(R"(value="7")"));
    EXPECT_EQ(draws.taken(), 3u);
    EXPECT_EQ(purse(Resource::gold), 107);
    // The range's count of 2 decides what is added. The 7 in the pair is merely repeated in the
    // answer.
    EXPECT_EQ(user->system_abilities->models.at("ability_mine")->storage_count, 3);
}

TEST_F(Granting, AWeightedDrawWalksTheNamesInOrder) {
    // By name the weights run a 2, b 0, c 3: draws 0 and 1 belong to a, 2 to 4 belong to c, and b
    // cannot be chosen.
    const ScriptedDraws draws{1, 2};
    for (const char* chosen : {"a", "c"})
        EXPECT_EQ(RewardAcceptor::generate_by_weight({{"c", 3}, {"b", 0}, {"a", 2}}), (Weights{{chosen, 1}}));
    EXPECT_TRUE(RewardAcceptor::generate_by_weight({{"a", 0}, {"b", 0}}).empty());
}

TEST_F(Granting, TheLargestMultiplierHoldsToItsLastSecond) {
    EXPECT_EQ(grant("<DataRewardDoubleScore resource='gold' multiplier='1.5' duration='20'/><DataRewardDoubleScore "
                    "resource='gold' multiplier='2' duration='10'/>"
                    "<DataRewardDoubleScore resource='gold' multiplier='0.5' duration='99'/><DataRewardDoubleScore "
                    "multiplier='9' duration='99'/><DataRewardNoAds/>"),
              "");
    EXPECT_EQ(support::outline(answer), "[ChangedNoAds Rewards]");
    // The clock starts at 1000. Up to 1010 the double holds, 15 * 2 = 30; up to 1020 the 1.5 gives
    // 22.5, cut to 22. At 1021 the 0.5 is still running but does not reduce the gold, and the 9
    // without a resource does not raise it.
    for (const auto& [time, gold] : {std::pair(1010, 30), {1011, 22}, {1021, 15}}) {
        now = time;
        grant("<DataRewardScore resource='gold'><range count='15'/></DataRewardScore>");
        EXPECT_EQ(answered<ResponseResourceSource>()->count, gold) << time;
    }
}

TEST_F(Granting, TheFirstChestsAreFixedAndLaterOnesLeanOnResearch) {
    const std::string chest =
        "<DataRewardChest><chests><pair key='golden'/><pair key='wooden' value='1'/></chests></DataRewardChest>";
    const ScriptedDraws draws{0};
    for (const DataChest* first : game_params().chests_sequence)
        EXPECT_THAT(grant(chest), testing::HasSubstr('"' + first->name + R"(" value="0")"))
            << "listed even with full slots";
    // With the sequence used up the weights decide. golden has none yet, so even a draw of 0
    // passes it by.
    EXPECT_THAT(grant(chest), testing::HasSubstr("wooden"));
    // The technology gives golden a weight, and being first by name it takes the draw of 0.
    user->system_technologies->technologies.at("salvage_crews")->level = 1;
    EXPECT_THAT(grant(chest), testing::HasSubstr("golden"));
}

TEST_F(Granting, AChestOpenedAtOnceIsReplacedByItsContents) {
    skipFirstChests();
    EXPECT_THAT(grant("<DataRewardByRating ladder='video_chest'/>"), testing::StartsWith("<DataRewardScore"));
    EXPECT_EQ(answered<ResponseRewards>()->chest_data->name, "wooden");
    // Slot 0 is still empty: the chest was opened without ever being put into a slot.
    EXPECT_EQ(user->system_chests->find_empty_slot(), 0);
}

TEST_F(Granting, WhatThePlayerCannotHoldIsSkipped) {
    // Already above 5, so the reward must not lower it. camp and empty cannot be held either,
    // which leaves hero_gregory as the one change.
    user->system_cards->units.at("hero_commander")->level = 9;
    grant("<DataRewardUnitCards><units><pair key='camp'/></units><range count='1'/></DataRewardUnitCards>"
          "<DataRewardAbility><abilities><pair key='empty'/></abilities><range count='1'/></DataRewardAbility>"
          "<DataRewardUnitsWithLevel level='5'><units><data value='camp'/><data value='hero_commander'/><data "
          "value='hero_gregory'/></units></DataRewardUnitsWithLevel>");
    EXPECT_EQ(support::outline(user->pending_changes), "[ChangedModelUnit]");
    EXPECT_EQ(user->system_cards->units.at("hero_gregory")->level, 5);
}

} // namespace
