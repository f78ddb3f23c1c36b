/*
 * Runs ability requests as XML against a prepared player and checks both the outline of the
 * answers and the state left behind. A charge is bought into storage, put in a slot by a select,
 * and used up by a consume. Purse, storage and slots are shared by these steps, so the order of
 * requests within a test matters.
 */
#include "support/model/RulesTest.h"

namespace {

using namespace zr;

class AbilityRules : public support::RulesTest {
protected:
    // These references are bound while the fixture is constructed, so the base class must already
    // have created the user. They show later changes without being fetched again, as long as
    // requests modify the objects in place.
    const ModelAbility& mine = *user->system_abilities->models.at("ability_mine");
    const std::vector<IntrusivePtr<ModelAbilitySlot>>& slots = user->system_abilities->slots;
};

// The purse holds exactly one price, so the first purchase empties it and the second fails. The
// placeholder ability named empty cannot be bought either.
TEST_F(AbilityRules, AChargeCostsGold) {
    purse(Resource::gold) = mine.data->cost;
    EXPECT_EQ(run("<RequestAbilityPurchase data='ability_mine'/>"), "[ResourcesChanged ChangedAbility]");
    EXPECT_EQ(mine.storage_count, 2);
    EXPECT_EQ(purse(Resource::gold), 0);
    EXPECT_TRUE(refuses("<RequestAbilityPurchase data='ability_mine'/>", "Cannot purchase item"));
    EXPECT_TRUE(refuses("<RequestAbilityPurchase data='empty'/>", "Cannot purchase item"));
}

// The player starts with one charge of the mine. Consuming it needs a slot first, and once it is
// gone the ability can be neither used nor selected again.
TEST_F(AbilityRules, OnlyAChargeInASlotCanBeUsed) {
    EXPECT_TRUE(refuses("<RequestAbilityConsume data='ability_mine'/>", "Cannot consume item"));
    EXPECT_TRUE(refuses("<RequestAbilityConsume data='empty'/>", "Cannot consume item"));
    EXPECT_EQ(run("<RequestAbilitySelect data='ability_mine'/>"), "[ChangedAbilitySlot]");
    EXPECT_EQ(run("<RequestAbilityConsume data='ability_mine'/>"), "[ChangedAbility]");
    EXPECT_EQ(mine.consume_count, 1);
    EXPECT_TRUE(refuses("<RequestAbilityConsume data='ability_mine'/>", "Cannot consume item"));
    EXPECT_TRUE(refuses("<RequestAbilitySelect data='ability_mine'/>", "Cannot select item"));
}

// Dynamite already sits in slot 0, so selecting it for slot 1 puts it in both. Unselect clears the
// lower index and leaves the other.
TEST_F(AbilityRules, UnselectingEmptiesTheFirstSlotThatHoldsTheAbility) {
    run("<RequestAbilityUnlockSlot slot_index='1'/>");
    run("<RequestAbilitySelect data='ability_dynamite' slot_index='1'/>");
    EXPECT_EQ(run("<RequestAbilityUnselect data='ability_dynamite'/>"), "[ChangedAbilitySlot]");
    EXPECT_EQ(slots[0]->data->name, "empty");
    EXPECT_EQ(slots[1]->data->name, "ability_dynamite");
    EXPECT_TRUE(refuses("<RequestAbilityUnselect data='ability_mine'/>", "Cannot unselect item"));
}

TEST_F(AbilityRules, TheSecondSlotOpensForAVideoAndTheThirdForGems) {
    // One gem short, so that slot 2 is refused for its price while slot 1 can still open without
    // payment.
    purse(Resource::gems) = game_params().unlock_ability_slot_cost - 1;
    for (const std::string index : {"-1", "1", "2", "3"})
        EXPECT_TRUE(
            refuses("<RequestAbilitySelect data='ability_mine' slot_index='" + index + "'/>", "Cannot select item"));
    // Index 0 is already open, -1 and 3 do not exist, and 2 costs more than the purse holds.
    for (const std::string index : {"-1", "0", "2", "3"})
        EXPECT_TRUE(refuses("<RequestAbilityUnlockSlot slot_index='" + index + "'/>", "Cannot unlock slot"));

    ++purse(Resource::gems);
    EXPECT_EQ(run("<RequestAbilityUnlockSlot slot_index='1'/>"), "[AchievementTask ChangedAbilitySlot]");
    EXPECT_EQ(run("<RequestAbilityUnlockSlot slot_index='2'/>"), "[ResourcesChanged ChangedAbilitySlot]");
    EXPECT_EQ(purse(Resource::gems), 0);
    EXPECT_FALSE(slots[1]->is_locked() || slots[2]->is_locked());
}

} // namespace
