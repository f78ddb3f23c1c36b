/*
 * Opens the menus of the barracks and the turret slots, by taps or directly through the battle,
 * and checks what they offer, when they close and what a press costs. The outcome is read from the
 * model: recruit timers, energy and the unit on a slot. Much of the rest concerns soldiers
 * gathered at the barracks, where the menu, the building and the squads compete for the same taps
 * and drags. Helpers let time pass after a tap, since menus need a moment to come and go.
 */
#include "model/battle/GameplayCommands.h"
#include "scenes/battle/UnitPicking.h"
#include "scenes/battle/viewes/TurretSlotView.h"
#include "support/battle/BattleSceneTest.h"
#include "toolkit/widgets/Button.h"

namespace {

using support::IsNear;

class UnitMenu : public support::BattleSceneTest {
protected:
    static void open(Vec2 building) {
        tapField(building);
        pass(0.3f);
    }

    // Asking is not free: 0.3 s of battle passes first, so that a menu on its way out is gone
    // before it is counted.
    static bool isOpen() {
        pass(0.3f);
        return countShown("menu_unit") > 0;
    }

    /// In the middle of area 1, where nothing stands.
    static constexpr Vec2 kLake{1600, 900};
    /// A menu may stand aside from the HUD, but no further than keeps its building in the ring's hole.
    static constexpr float kStandsAside = 80;

    // The tests count on the order of the slots: the first holds the barracks, the last is the
    // free one.
    TurretSlotView* barracksSlot() const { return model()._turretSlots.front().get(); }

    /// Where the menu that is shown stands on the screen.
    static Vec2 shownMenu() {
        // Stays at (-1, -1) when no menu is shown. If several are, the one drawn last wins.
        Vec2 at(-1, -1);
        scene().forEachInDrawOrder([&](engine::Node& node) {
            if (node.getName() == "menu_unit" && node.isShown())
                at = node.toWorldSpace({});
        });
        return at;
    }

    /// With the camera on it, clear of the widgets.
    static void tapInView(Vec2 point) {
        // The camera has to jump before the tap, because the field point is turned into a screen
        // point with the camera as it then stands.
        world().centerCamera(point, 0);
        step();
        tapField(point);
        pass(0.3f);
    }
};

TEST_F(UnitMenu, RecruitsOnlyWhatThePlayerCanPay) {
    start();
    const int price = battle().getCostSquad(record<zr::DataUnit>("soldier_gunner"), Side::player);
    // One below the price is the nearest miss; the exact price, further down, is enough and leaves
    // nothing.
    setEnergy(price - 1);
    open(kBarracks);
    Button& gunners = find<Button>("button_0");
    EXPECT_EQ(textOf("value", gunners), toStr(price));
    gunners.simulateClick();
    EXPECT_TRUE(model()._recruitTimers.empty());

    setEnergy(price);
    tap(gunners);
    EXPECT_EQ(model()._recruitTimers.size(), 1u);
    EXPECT_EQ(model().getEnergy(Side::player), 0);
    EXPECT_FALSE(isOpen());
}

TEST_F(UnitMenu, BuildsOnceOnAFreeSlot) {
    start();
    open(kFreeSlot);
    Button& button = find<Button>("button_0");
    tap(button);
    const int energy = model().getEnergy(Side::player);
    // A second click on the button already used must not charge again.
    button.simulateClick();
    EXPECT_EQ(model().getEnergy(Side::player), energy);
    EXPECT_NE(model()._turretSlots.back()->getUnit(), nullptr);
    EXPECT_EQ(countShown("steam"), 1);
    pass(1);
    EXPECT_EQ(countShown("steam"), 0);
}

TEST_F(UnitMenu, ClosesOnATapElsewhereOrWithItsBarracksButNotOnAPan) {
    start();
    open(kBarracks);
    // A move of 60 is well past the ten points that a tap may wander, so this counts as a pan and
    // leaves the menu open.
    drag({1500, 500}, {1440, 500});
    EXPECT_TRUE(isOpen());
    tapField({1400, 1000});
    EXPECT_FALSE(isOpen());

    open(kBarracks);
    hurt(*barracksSlot()->getUnit(), 0);
    EXPECT_FALSE(isOpen());
}

TEST_F(UnitMenu, InTheTrainingCampOffersTwoSoldiersAndNeverPilesUp) {
    start(0);
    open(kBarracks);
    EXPECT_EQ(countShown("cost"), 2);
    // In the other areas a tap on the ground closes the menu; here it has to stay.
    tapField({1400, 1000});
    EXPECT_TRUE(isOpen());
    // Opening on another slot replaces the menu that is still open, so one is counted afterwards,
    // not two.
    open(kFreeSlot);
    EXPECT_EQ(countShown("menu_unit"), 1);
    tap(find("button_tutor"));
    EXPECT_FALSE(isOpen());
}

TEST_F(UnitMenu, SoldiersBesideTheBarracksTakeTheTapAndTheDragAndItsBodyStillOpensIt) {
    start();
    const Unit& barracks = *barracksSlot()->getUnit();
    // Where recruits gather: within the barracks' reach, and its menu would cover them.
    const int squad = addSquad(kBarracks + Vec2(60, -60));
    pass(1);
    const Unit* beside = nullptr;
    for (const auto& unit : model().getSquad(squad)) {
        // Only a soldier standing where the barracks could be hit as well proves anything: there
        // the tap has two possible owners, and the soldier must win.
        if (canSelectUnit(barracks, false, unit->getPosition()))
            beside = unit.get();
    }
    ASSERT_TRUE(beside) << "no soldier stands within the barracks' reach";

    tapField(beside->getPosition());
    EXPECT_FALSE(isOpen());
    EXPECT_THAT(input().getSelectedSquads(), testing::ElementsAre(squad));
    // Keeps the press of the drag from pairing with the tap before it.
    pass(1);
    drag(onScreen(beside->getPosition()), onScreen(kBarracks + Vec2(700, 0)));
    const auto orders = battle().sentOf<zr::CommandMoveSquads>();
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0]->squad_ids, std::vector{squad});

    // Sixty above the barracks' point, on its body and away from the squad that was placed below.
    open(kBarracks + Vec2(0, 60));
    EXPECT_TRUE(isOpen());
}

TEST_F(UnitMenu, LeavesEveryRecruitAtTheDoorFreeToBeDraggedAway) {
    // Area 2 offers all four soldiers of the barracks, the largest menu that it opens.
    for (std::size_t index = 0;; ++index) {
        start(2);
        Unit* barracks = barracksSlot()->getUnit();
        battle().requestRecruitUnit(Side::player, barracks, "soldier_gunner");
        // The timer already carries the id of the squad to come, so the wait below can ask for
        // exactly that one.
        const int squad = model()._recruitTimers.at(barracks->getID()).squadId;
        ASSERT_TRUE(stepUntil([&] { return model().hasSquad(squad); }, 30));
        pass(1);
        if (index == model().getSquad(squad).size())
            break;
        SCOPED_TRACE(testing::Message() << "member " << index);
        open(kBarracks + Vec2(0, 60));
        ASSERT_EQ(countShown("cost"), 4);

        const Vec2 recruit = member(squad, index).getPosition();
        const std::size_t sent = battle().sentOf<zr::CommandMoveSquads>().size();
        drag(onScreen(recruit), onScreen(recruit + Vec2(500, 0)));
        EXPECT_EQ(battle().sentOf<zr::CommandMoveSquads>().size(), sent + 1);
    }
}

TEST_F(UnitMenu, OnEitherSideRecruitsLeaveTheBarracksAndTheFreeSlotsToTheirTaps) {
    // The third takes the place that lies nearest to the barracks.
    constexpr int kRecruits = 3;
    for (const Side left : {Side::player, Side::opponent}) {
        SCOPED_TRACE(toStr(left) + " on the left");
        start(configureAgainstBot(1, 0, left));
        const Unit& barracks = *unitsNamed("turret_barracks", Side::player).at(0);
        // The centre of the select box is the building's body, clear of its foot where the
        // recruits gather.
        const Vec2 body = selectBoxOf(barracks).center();
        std::vector<int> squads;
        for (int recruit = 0; recruit < kRecruits; ++recruit) {
            setEnergy(1000);
            tapInView(body);
            tap(find<Button>("button_0"));
            // Exactly one timer may run, since the next line takes the first as this recruit's.
            ASSERT_EQ(model()._recruitTimers.size(), 1u);
            squads.push_back(model()._recruitTimers.begin()->second.squadId);
            ASSERT_TRUE(stepUntil([&] { return model().hasSquad(squads.back()); }, 30));
            // Gives the new squad time to walk to its place before the next tap on the barracks.
            pass(3);
        }

        for (const auto& slot : model()._turretSlots) {
            if (slot->getSide() != Side::player || !slot->isActive())
                continue;
            tapInView(slot->getPosition());
            EXPECT_THAT(shownMenu(), IsNear(onScreen(slot->getPosition()), kStandsAside))
                << "the menu of the slot at " << testing::PrintToString(slot->getPosition());
            // Off the buttons of the menu that is open.
            tapInView(kLake);
        }
        tapInView(body);
        EXPECT_THAT(shownMenu(), IsNear(onScreen(barracks.getPosition()), kStandsAside)) << "the barracks' menu";
        EXPECT_THAT(input().getSelectedSquads(), testing::IsEmpty());

        for (const int squad : squads) {
            tapInView(member(squad).getPosition());
            EXPECT_FALSE(isOpen());
            EXPECT_THAT(input().getSelectedSquads(), testing::ElementsAre(squad));
        }
    }
}

TEST_F(UnitMenu, BringsABuildingOutFromUnderTheTopBarAndGivesAFixedCameraBack) {
    for (const bool fixed : {false, true}) {
        SCOPED_TRACE(fixed ? "a fixed camera" : "a free camera");
        start();
        // Under the camp-health bar.
        world().centerCamera(kBarracks - Vec2(0, 500), 0);
        world().fixCamera(fixed);
        step();
        const Vec2 before = onScreen(kBarracks);
        battle().openRecruitMenu(barracksSlot()->getUnit(), "recruit", {"soldier_gunner"});
        ASSERT_TRUE(isOpen());
        // The building itself has to come down by more than 100. Moving only the menu would leave
        // it away from its barracks.
        EXPECT_LT(onScreen(kBarracks).y, before.y - 100);
        EXPECT_THAT(shownMenu(), IsNear(onScreen(kBarracks), kStandsAside));

        tap(find("button_0"));
        EXPECT_FALSE(isOpen());
        // A fixed camera must return to exactly the old height once the menu closes, while a free
        // one stays where the menu brought it.
        EXPECT_EQ(onScreen(kBarracks).y == before.y, fixed);
    }
}

TEST_F(UnitMenu, SellsATurret) {
    start();
    // Starting from nothing makes the final energy equal to the refund.
    setEnergy(0);
    const int refund = barracksSlot()->getUnit()->getData()->get_sell_cost();
    // Opened directly, because a tap on the barracks brings up its recruit menu, not the one that
    // sells.
    battle().openBuildTurretMenu(barracksSlot());
    ASSERT_TRUE(isOpen());
    EXPECT_EQ(textOf("value", find("sell_unit")), toStr(refund));
    tap(find("sell_unit"));
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(model().getEnergy(Side::player), refund);
    EXPECT_EQ(barracksSlot()->getUnit(), nullptr);
}

TEST_F(UnitMenu, JustClosesWhenTheTurretToSellHasDied) {
    start();
    setEnergy(0);
    battle().openBuildTurretMenu(barracksSlot());
    hurt(*barracksSlot()->getUnit(), 0);
    // This menu belongs to the slot and outlives the turret, unlike the recruit menu, which closes
    // with its barracks. Selling must then pay nothing.
    ASSERT_TRUE(isOpen());
    tap(find("sell_unit"));
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(model().getEnergy(Side::player), 0);
}

TEST_F(UnitMenu, ButtonWantsBothTheEnergyAndTheFreeLeadership) {
    start();
    const zr::DataUnit* gunner = record<zr::DataUnit>("soldier_gunner");
    const int price = battle().getCostSquad(gunner, Side::player);
    // What the player's side already takes up. The rows set the total from it: if 4 are used and a
    // gunner needs 2, a total of 6 just fits and 5 is one short.
    const int used = model().getLeadership(Side::player) - model().getFreeLeadershipPoints(Side::player);
    open(kBarracks);
    const Button& gunners = find<Button>("button_0");

    const struct {
        int energyShort;
        int leadershipShort;
        bool enabled;
    } rows[] = {{0, 0, true}, {1, 0, false}, {0, 1, false}, {0, 0, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.energyShort << " energy, " << row.leadershipShort
                                        << " leadership short");
        model().setLeadership(Side::player, used + gunner->leadership - row.leadershipShort);
        // Either change refreshes the menu; the leadership is set first, so the energy's tells of both.
        setEnergy(0);
        // The last two rows both end at the full price; going through zero makes the energy change
        // in each.
        setEnergy(price - row.energyShort);
        EXPECT_EQ(gunners.isEnabled(), row.enabled);
    }
}

TEST_F(UnitMenu, InactiveSlotOffersNothingAndARefusedBuildStillSteams) {
    start();
    TurretSlotView& slot = *model()._turretSlots.back();
    slot.setActive(false);
    open(kFreeSlot);
    EXPECT_FALSE(isOpen());

    slot.setActive(true);
    open(kFreeSlot);
    ASSERT_TRUE(isOpen());
    // Spent in the same frame, before the menu heard of it: the rules refuse.
    model()._energy[Side::player].energy = 0;
    // The press still closes the menu and plays the steam, but the slot stays empty.
    tap(find("button_0"));
    EXPECT_EQ(slot.getUnit(), nullptr);
    EXPECT_EQ(countShown("steam"), 1);
    EXPECT_FALSE(isOpen());
}

} // namespace
