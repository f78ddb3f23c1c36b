/*
 * Checks timed chests: opening in a slot, paying gems for the remaining time, the cooldown of the
 * free chest and the price of a boost. The fixture fills slots 0 and 2 and leaves 1 and 3 empty; a
 * request without slot_index works on slot 0. The tests move the shared clock by hand, often to
 * one second before a limit and then onto it.
 */
#include "support/model/RulesTest.h"

#include <limits>
#include <tuple>

namespace {

using namespace zr;

class ChestRules : public support::RulesTest {
protected:
    ChestRules() {
        chests.slots[0]->put(iron);
        chests.slots[2]->put(iron);
    }

    const DataChest* iron = record<DataChest>("iron");
    SystemChests& chests = *user->system_chests;
};

TEST_F(ChestRules, OneChestOpensAtATimeAndIsCollectedWhenItsTimeIsUp) {
    EXPECT_TRUE(refuses("<RequestOpenChest/>"));
    EXPECT_EQ(run("<RequestRunOpeninigChest/>"), "[ChestSlotChanged]");
    now += iron->open_diration - 1;
    EXPECT_TRUE(refuses("<RequestOpenChest/>"));
    EXPECT_TRUE(refuses("<RequestRunOpeninigChest slot_index='2'/>"));
    // Slot 0 is now due, which frees the turn for slot 2 although the first chest is not yet
    // collected.
    ++now;
    EXPECT_EQ(run("<RequestRunOpeninigChest slot_index='2'/>"), "[ChestSlotChanged]");
    // The contents are drawn, so the number of resource entries varies and only their order is
    // fixed.
    EXPECT_THAT(
        run("<RequestOpenChest/>"),
        testing::MatchesRegex(
            R"(\[(ResourcesChanged )+ChangedAbility ChangedModelUnit \[(ResourceSource )+Rewards\] AchievementTask ChestSlotChanged\])"));
    EXPECT_EQ(answered<ResponseRewards>()->chest_data, iron);
    EXPECT_EQ(answered<ResponseResourceSource>()->item_type, "iron");
    EXPECT_FALSE(chests.slots[0]->has_chest());
}

TEST_F(ChestRules, GemsPayForTheTimeThatIsLeft) {
    purse(Resource::gems) = ModelUser::get_cost_of_boost(iron->open_diration);
    run("<RequestRunOpeninigChest/>");
    // Slot 0 is already opening and can only be boosted, while slot 2 is not opening and can only
    // be opened fast.
    EXPECT_TRUE(refuses("<RequestFastOpenChest/>"));
    EXPECT_TRUE(refuses("<RequestBoostChest slot_index='2'/>"));
    run("<RequestFastOpenChest slot_index='2'/>");
    EXPECT_EQ(answered<ResponseResourcesChanged>()->count, 0);

    // With 120 seconds left the price is 2 gems, so 1 is refused and 2 are spent to nothing.
    now += iron->open_diration - 120;
    purse(Resource::gems) = 1;
    EXPECT_TRUE(refuses("<RequestBoostChest/>"));
    purse(Resource::gems) = 2;
    EXPECT_THAT(run("<RequestBoostChest/>"), testing::EndsWith("ChestSlotChanged]"));
    EXPECT_EQ(purse(Resource::gems), 0);
}

TEST_F(ChestRules, AnEmptyOrMissingSlotIsRefused) {
    for (const std::string type : {"RunOpeninigChest", "OpenChest", "FastOpenChest", "BoostChest"}) {
        // -1 lies below the four slots, 1 is empty and 4 is just past the end.
        for (const char* index : {"-1", "1", "4"})
            EXPECT_TRUE(refuses("<Request" + type + " slot_index='" + index + "'/>"));
    }
}

TEST_F(ChestRules, ANewChestTakesTheFirstEmptySlotOrIsLost) {
    for (const int slot : {1, 3, -1})
        EXPECT_EQ(chests.add_chest(user.get(), iron), slot);
    // The third chest found no slot and leaves no change.
    EXPECT_EQ(support::outline(user->pending_changes), "[ChestSlotChanged ChestSlotChanged]");
}

TEST_F(ChestRules, TheFreeChestComesBackAfterItsCooldown) {
    now += game_params().chest_freechest_cooldown - 1;
    EXPECT_TRUE(refuses("<RequestOpenChestFree/>"));
    ++now;
    EXPECT_THAT(run("<RequestOpenChestFree/>"), testing::EndsWith("Rewards] AchievementTask ChestFreeSlotChanged]"));
    EXPECT_EQ(chests.chest_free->get_time_left(now), game_params().chest_freechest_cooldown);
}

TEST_F(ChestRules, AnyStartTimeLeavesATimeWithinBounds) {
    constexpr int kLatest = std::numeric_limits<int>::max(), kEarliest = std::numeric_limits<int>::min();
    // A start at the largest int plus a duration would overflow, so the result stops at that
    // limit. A start long past gives 0, not a negative time.
    for (const auto& [start, moment, left] :
         {std::tuple(kLatest, 0, kLatest), {kEarliest, kLatest, 0}, {0, kEarliest, kLatest}}) {
        chests.slots[0]->time_start_open = chests.chest_free->time_to_obtain = start;
        EXPECT_EQ(chests.slots[0]->get_time_left(moment), left) << start << " at " << moment;
        EXPECT_EQ(chests.chest_free->get_time_left(moment), left) << start << " at " << moment;
    }
}

// From two hours on a gem buys 720 seconds: 7200 / 720 = 10 and 86400 / 720 = 120. At the low end
// the price stays at 1, even for -5 seconds.
TEST(Boost, ItsPriceIsALogarithmUpToTwoHoursAndALineBeyond) {
    for (const auto& [seconds, gems] : {std::pair(-5, 1),
                                        {59, 1},
                                        {120, 2},
                                        {600, 5},
                                        {1800, 7},
                                        {3600, 8},
                                        {7199, 9},
                                        {7200, 10},
                                        {7920, 11},
                                        {86400, 120}})
        EXPECT_EQ(ModelUser::get_cost_of_boost(seconds), gems) << seconds;
}

} // namespace
