/*
 * Follows energy and leadership through buying, building, recruiting and selling. Tests start a
 * level, make requests on the battle controller and compare the model's energy spending, free
 * leadership, recruit timers and slots with the unit records. Since costs and times are read from
 * those records, most checks survive a change of balance. The fixture's helpers read the model
 * anew at each call, so they must be used after start and while the player still has a barracks,
 * where they need one.
 */
#include "model/battle/GameplayCommands.h"
#include "scenes/battle/components/ComponentMove.h"
#include "scenes/battle/components/ComponentShield.h"
#include "scenes/battle/components/ComponentSquad.h"
#include "scenes/battle/viewes/TurretSlotView.h"
#include "support/battle/BattleTest.h"

namespace {

class EconomyTest : public support::BattleTest {
protected:
    Unit* barracks() const { return unitsNamed("turret_barracks", Side::player).at(0); }
    TurretSlotView* emptySlot() const { return model()._turretSlots.at(1).get(); }
    int spent() const { return model().getEnergySpending(Side::player); }
    int freeLeadership() const { return model().getFreeLeadershipPoints(Side::player); }
};

TEST_F(EconomyTest, ARecruitIsPaidAtOnceAppearsWhenItsTimeIsUpAndClearsTheDoor) {
    start(kCampsLevel);
    const zr::DataUnit* gunner = record("soldier_gunner");
    const int leadership = freeLeadership();

    battle().requestRecruitUnit(Side::player, barracks(), gunner->name);
    // The barracks is already busy with the gunners, so this request and the menu must both be
    // refused: one cost is spent and no menu opens.
    battle().requestRecruitUnit(Side::player, barracks(), "soldier_melee");
    battle().openRecruitMenu(barracks(), "buy", {});
    EXPECT_EQ(spent(), gunner->cost);
    EXPECT_EQ(freeLeadership(), leadership - gunner->leadership);
    EXPECT_TRUE(view().menus.empty());

    const int squad = model()._recruitTimers.at(barracks()->getID()).squadId;
    // During recruiting the squad exists in the invisible book, while the ordinary unit lookup
    // must not find its members yet.
    EXPECT_FALSE(model().getUnit(model().getSquadInvisible(squad).front()->getID()));
    // The two waits enclose the moment of arrival: 0.1 s before the time is up nothing stands on
    // the field, 0.1 s after it the whole squad does.
    pass(gunner->recruite_time - 0.1f);
    EXPECT_TRUE(unitsNamed(gunner->name, Side::player).empty());
    pass(0.2f);
    EXPECT_EQ(std::ssize(unitsNamed(gunner->name, Side::player)), gunner->squad_count);
    EXPECT_TRUE(member(squad).isVisible());
    // A path right after the arrival means that the squad is walking away from the door.
    EXPECT_FALSE(member(squad).getComponentMove()->getPath().empty());
    // Leadership was taken with the order and must not be taken again when the squad appears.
    EXPECT_EQ(freeLeadership(), leadership - gunner->leadership);
}

TEST_F(EconomyTest, ADestroyedBarracksFreesTheLeadershipOfItsRecruit) {
    start(kCampsLevel);
    const int leadership = freeLeadership();
    battle().requestRecruitUnit(Side::player, barracks(), "soldier_gunner");

    setHealth(*barracks(), 0);
    // Waits beyond the recruiting time, so that a timer left running would still bring out the
    // squad and be noticed.
    pass(record("soldier_gunner")->recruite_time + 1);

    EXPECT_EQ(freeLeadership(), leadership);
    EXPECT_TRUE(unitsNamed("soldier_gunner", Side::player).empty());
    EXPECT_TRUE(model()._turretSlots[0]->isActive());
}

TEST_F(EconomyTest, FreeSquadsCountMembersAndFreeTurretsCountOnlyTurrets) {
    start(kCampsLevel);
    // The allowance counts members. A scout squad has two, so after one squad 2 is below 3 and the
    // next is free; after two squads 4 is not, and the full cost applies.
    UnitParametersCache::shared().set(Side::player, Parameter::free_first_squad, 3);
    UnitParametersCache::shared().set(Side::player, Parameter::free_first_turret, 1);
    const zr::DataUnit* scout = record("soldier_scout");
    const zr::DataUnit* gun = record("turret_gun");

    addSquad(scout->name, {900, 300}, Side::player);
    EXPECT_EQ(battle().getCostSquad(scout, Side::player), 0);
    addSquad(scout->name, {900, 500}, Side::player);
    EXPECT_EQ(battle().getCostSquad(scout, Side::player), scout->cost);

    // The generator is not covered by the free turret, and the barracks already standing has not
    // used it up: the gun below is still free, the next one is not.
    EXPECT_GT(battle().getCostTurret(record("turret_generator"), Side::player), 0);
    battle().requestBuildUnit(emptySlot(), gun->name);
    EXPECT_EQ(spent(), 0);
    EXPECT_EQ(battle().getCostTurret(gun, Side::player), gun->cost);
}

TEST_F(EconomyTest, WhatMayBeBoughtDependsOnTheAreaAndOnTheField) {
    start(kEmptyLevel, 0);
    EXPECT_TRUE(battle().canBuyUnit(Side::player, "soldier_melee"));
    EXPECT_FALSE(battle().canBuyUnit(Side::player, "turret_barracks"));
    start(kEmptyLevel, 1);
    EXPECT_FALSE(battle().canBuyUnit(Side::player, "soldier_ubertank"));

    start(kEmptyLevel, 4);
    // The unique unit stands on the opponent's side, so it blocks the opponent and not the player.
    // Likewise the opponent's barracks unlocks turret_barracks_robots for the opponent alone.
    addUnit("soldier_ubertank", {200, 200}, Side::opponent);
    addUnit("turret_barracks", {200, 600}, Side::opponent);
    EXPECT_TRUE(battle().canBuyUnit(Side::player, "soldier_ubertank"));
    EXPECT_FALSE(battle().canBuyUnit(Side::opponent, "soldier_ubertank"));
    EXPECT_FALSE(battle().canBuyUnit(Side::player, "turret_barracks_robots"));
    EXPECT_TRUE(battle().canBuyUnit(Side::opponent, "turret_barracks_robots"));
}

TEST_F(EconomyTest, AUniqueUnitIsRefusedWhileOneStandsOrIsOnItsWayWhoeverAsks) {
    start(kCampsLevel, 4);
    const zr::DataUnit* juggernaut = record("soldier_ubertank");
    ASSERT_TRUE(juggernaut->unique);
    // A second, idle barracks makes sure that the refusal comes from uniqueness and not from a
    // busy building.
    Unit* second = &addUnit("turret_barracks", {700, 300}, Side::player);
    const auto recruitsAt = [&](const Unit* barracks) { return model()._recruitTimers.contains(barracks->getID()); };

    battle().requestRecruitUnit(Side::player, barracks(), juggernaut->name);
    ASSERT_TRUE(recruitsAt(barracks()));
    const int energy = model().getEnergy(Side::player);
    EXPECT_FALSE(battle().canBuyUnit(Side::player, juggernaut->name));
    // The request has to refuse by itself, even if the caller never asked canBuyUnit, and must
    // leave the energy untouched.
    battle().requestRecruitUnit(Side::player, second, juggernaut->name);
    EXPECT_FALSE(recruitsAt(second));
    EXPECT_EQ(model().getEnergy(Side::player), energy);

    pass(juggernaut->recruite_time + 0.1f);
    ASSERT_EQ(unitsNamed(juggernaut->name, Side::player).size(), 1u);
    battle().requestRecruitUnit(Side::player, second, juggernaut->name);
    EXPECT_FALSE(recruitsAt(second));
    // The other side's is its own affair.
    battle().requestRecruitUnit(Side::opponent, unitsNamed("turret_barracks", Side::opponent).at(0), juggernaut->name);
    // The one timer left is the opponent's: the player's first recruit has arrived and the
    // repeated request started nothing.
    EXPECT_EQ(model()._recruitTimers.size(), 1u);

    // Once the unit is gone the type may be bought again.
    battle().requestRemoveUnit(unitsNamed(juggernaut->name, Side::player).at(0));
    EXPECT_TRUE(battle().canBuyUnit(Side::player, juggernaut->name));
    battle().requestRecruitUnit(Side::player, second, juggernaut->name);
    EXPECT_TRUE(recruitsAt(second));
}

TEST_F(EconomyTest, ATurretIsBuiltOnlyWithTheEnergyAndSoldOnEitherClient) {
    const zr::DataUnit* gun = record("turret_gun");
    for (const bool master : {true, false}) {
        start(kCampsLevel, 1, master);
        // The player's empty slot has a different index on each client: 1 on the master, 3 on the
        // other.
        TurretSlotView* slot = model()._turretSlots.at(master ? 1 : 3).get();
        // One energy short of the cost must leave the slot empty; the exact cost is enough.
        model().setEnergy(Side::player, gun->cost - 1);
        battle().requestBuildUnit(slot, gun->name);
        EXPECT_FALSE(slot->getUnit());

        model().setEnergy(Side::player, gun->cost);
        // The same call opens the build menu on an empty slot and, after the purchase, the sell
        // menu.
        battle().openBuildTurretMenu(slot);
        battle().requestBuildUnit(slot, gun->name);
        battle().openBuildTurretMenu(slot);
        ASSERT_TRUE(slot->getUnit());
        EXPECT_EQ(view().menus.at(0).mode, "build");
        EXPECT_EQ(view().menus.at(1).mode, "sell");

        battle().requestSellUnit(slot, slot->getUnit());
        // The purchase used up all the energy, so what is there now is exactly the sale price.
        EXPECT_EQ(model().getEnergy(Side::player), gun->get_sell_cost());
        EXPECT_TRUE(slot->isActive());
        EXPECT_TRUE(unitsNamed(gun->name, Side::player).empty());
    }
}

TEST_F(EconomyTest, TheLastMemberIsShieldedUntilAVeteranComradeRespawns) {
    start();
    setParameter(Side::player, "soldier_scout", Parameter::shield_on_last_member_in_squad, 50);
    const int squad = addSquad("soldier_scout", {500, 700}, Side::player);
    battle().requestGotVeteran(squad);
    // Scouts come in twos, so removing one leaves a last member, who gets the shield of 50.
    battle().requestRemoveUnit(&member(squad));
    EXPECT_EQ(member(squad).getComponentShield()->getCurrentShield(), 50);
    // The order is given before the comrade returns, to show that the respawn does not cancel the
    // squad's march.
    battle().requestMoveSquad(squad, {900, 300});

    battle().commandRessurectUnit(squad);

    // With two members again the shield must go. The newcomer takes over his comrade's health and
    // shares the same radar component.
    EXPECT_EQ(member(squad).getComponentShield()->getCurrentShield(), 0);
    EXPECT_EQ(healthOf(member(squad, 1)), healthOf(member(squad, 0)));
    EXPECT_EQ(member(squad, 1).getComponentRadar(), member(squad, 0).getComponentRadar());
    pass(5);
    EXPECT_THAT(battle().getSquadPosition(squad), support::IsNear(Vec2(900, 300), 5.f));
}

} // namespace
