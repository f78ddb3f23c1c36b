/*
 * Follows buildings from construction to destruction: what they do once finished, how barracks
 * recruit, and how turret slots light up, return and die with their camp. A second fixture covers
 * capture points, which visitors standing nearby turn from one side to another. Tests change
 * health, energy or orders, let time pass, and read the side, the clips and the interface nodes.
 * Many time spans stop just before and just after a change is due, so they depend on the durations
 * in the game data.
 */
#include "battle/components/ComponentsTest.h"
#include "scenes/battle/components/ComponentBarracks.h"
#include "scenes/battle/components/ComponentConstruction.h"
#include "scenes/battle/viewes/Camp.h"
#include "scenes/battle/viewes/TurretSlotView.h"

namespace {

using Buildings = support::ComponentsTest;

TEST_F(Buildings, StayInertUntilTheyAreBuilt) {
    const Unit& dummy = addDummy(kMiddle + Vec2(200, 0));
    const Unit& turret = addLoner("turret_gun", kMiddle);
    const auto barracks = addLoner("turret_barracks", {300, 300}).findComponent<ComponentBarracks>();
    int finished = 0;
    // The barracks is under construction too, so only the turret is counted.
    model().observerConstructionFinished.add(this, [&](Unit* unit) { finished += unit == &turret; });
    pass(4.5f);
    // Asking for the menu is allowed at any time, but opens nothing until the building stands.
    barracks->showUi();
    EXPECT_EQ(lossOf(dummy), 0);
    EXPECT_TRUE(view().menus.empty());

    pass(2);
    barracks->showUi();
    EXPECT_GT(lossOf(dummy), 0);
    EXPECT_EQ(finished, 1);
    ASSERT_EQ(view().menus.size(), 1u);
    EXPECT_EQ(view().menus[0].mode, "recruit");
    EXPECT_THAT(view().menus[0].units, testing::Contains("soldier_gunner"));
}

TEST_F(Buildings, AGeneratorPaysAFullPeriodAfterItIsBuilt) {
    const Unit& generator = addLoner("turret_generator", kMiddle);
    const zr::DataUnit& data = *generator.getData();
    const int energy = model().getEnergy(Side::player);
    // The period is measured from the end of construction, not from the moment the generator was
    // placed.
    ASSERT_TRUE(stepUntil([&] { return generator.getComponentConstruction()->isDone(); }));
    pass(data.generate_energy_frequence - 0.1f);
    EXPECT_EQ(model().getEnergy(Side::player), energy);

    // Brings the total to two periods and 0.1. With a period of 10, nothing has come at 9.9 and
    // two payments have come by 20.1.
    pass(data.generate_energy_frequence + 0.2f);
    EXPECT_EQ(model().getEnergy(Side::player), energy + 2 * data.generate_energy_count);
    // The second payment is only just made, so its effect is still showing while the first one's
    // has gone.
    EXPECT_EQ(countEffects(), 1u);
}

TEST_F(Buildings, OnlyThePlayersBarracksShowsItsRecruitUntilItIsDoneOrDestroyed) {
    Unit& own = addUnit("turret_barracks", kMiddle, Side::player);
    Unit& enemy = addUnit("turret_barracks", {2400, 700}, Side::opponent);
    const float time = record("soldier_gunner")->recruite_time;
    battle().requestRecruitUnit(Side::player, &own, "soldier_gunner");
    battle().requestRecruitUnit(Side::opponent, &enemy, "soldier_gunner");
    pass(time / 2);
    // Both barracks are recruiting, yet only the player's has put a node on the interface.
    ASSERT_EQ(view().interface->getChildren().size(), 1u);
    // The node is hidden and shown again rather than replaced, so this reference serves for the
    // second recruit as well.
    const auto& progress = partOf<engine::ProgressTimer>(*view().interface, "progress");
    EXPECT_NEAR(progress.getPercentage(), 50, 1);

    pass(time / 2 + 0.1f);
    EXPECT_FALSE(progress.isShown());
    EXPECT_EQ(clipOf(enemy), "hiring");
    pass(2);
    EXPECT_EQ(clipOf(own), "active");
    EXPECT_EQ(clipOf(enemy), "idle");

    battle().requestRecruitUnit(Side::player, &own, "soldier_gunner");
    EXPECT_TRUE(progress.isShown());
    // Destroying the barracks in the middle of recruiting must take the progress away too.
    setHealth(own, 0);
    step();
    EXPECT_FALSE(progress.isShown());
}

TEST_F(Buildings, SlotsAndBarracksLightUpWithTheCheapestOffer) {
    start(kCampsLevel);
    // Slot 1 is used because slot 0 is hidden behind a building in this level.
    TurretSlotView& slot = *model().getCamp(Side::player)->getTurretSlots().at(1);
    Unit& barracks = *unitsNamed("turret_barracks", Side::player).at(0);
    // Brings the energy to an exact amount by changing it by the difference: from 50 to 30 is a
    // change of -20.
    const auto leaveEnergy = [&](int energy) {
        model().changeEnergy(Side::player, static_cast<float>(energy - model().getEnergy(Side::player)), false);
    };
    const std::pair<engine::Node*, const char*> cases[] = {{&slot, "turret_barracks"}, {&barracks, "soldier_scout"}};
    for (const auto& [node, cheapest] : cases) {
        // One short of the cheapest price leaves the node idle, and the exact price is enough to
        // light it.
        leaveEnergy(record(cheapest)->cost - 1);
        EXPECT_EQ(clipOf(*node), "idle");
        leaveEnergy(record(cheapest)->cost);
        EXPECT_EQ(clipOf(*node), "active");
    }
    EXPECT_EQ(clipOf(*model().getCamp(Side::opponent)->getTurretSlots().at(1)), "idle");
}

TEST_F(Buildings, ASlotReturnsWhenItsBuildingFallsAndDiesWithItsCamp) {
    start(kCampsLevel);
    Camp& camp = *model().getCamp(Side::player);
    TurretSlotView& slot = *camp.getTurretSlots().at(0);
    EXPECT_FALSE(slot.isVisible());
    setHealth(*slot.getUnit(), 0);
    step();
    EXPECT_TRUE(slot.isVisible());
    EXPECT_TRUE(slot.isActive());

    // Counted while both camps stand. Half of the lights must be left once one camp has fallen.
    const std::size_t lights = model()._decorations.size();
    setHealth(camp, 0);
    step();
    // Gaining energy and being set active would each light a living slot, but neither may bring a
    // dead one back.
    model().changeEnergy(Side::player, 1, false);
    slot.setActive(true);
    EXPECT_EQ(model()._decorations.size(), lights / 2);
    EXPECT_EQ(clipOf(slot), "death");
    EXPECT_FALSE(slot.isActive());
    // The slot stays in the scene while its death clip plays and is then taken out.
    pass(2.1f);
    EXPECT_EQ(slot.getParent(), nullptr);
}

class CapturePoints : public support::ComponentsTest {
public:
    /// A soldier on the point who harms nobody.
    Unit& addVisitor(Side side, float captureRate = 1) const {
        // Parameters belong to a side and a unit name, so a later call with another rate also
        // changes that side's setting.
        setParameter(side, "soldier_ubertank", Parameter::damage, 0);
        setParameter(side, "soldier_ubertank", Parameter::capture_rate, captureRate);
        return addUnit("soldier_ubertank", kMiddle + Vec2(side == Side::player ? -60 : 60, 0), side);
    }

    Unit& addPoint(const std::string& name = "capture_radar") const { return addUnit(name, kMiddle, Side::neutral); }
};

TEST_F(CapturePoints, ChangeHandsOnlyByWayOfNeutralAndNeverWhileDefended) {
    Unit& point = addPoint();
    Unit& defender = addVisitor(Side::player);
    // Capturing takes 3 seconds at a rate of 1, so the point is still neutral at 2.9 and taken at
    // 3.1.
    pass(2.9f);
    EXPECT_EQ(point.getSide(), Side::neutral);
    pass(0.2f);
    EXPECT_EQ(point.getSide(), Side::player);
    EXPECT_TRUE(model().isFogLifted(Side::player));
    EXPECT_TRUE(partOf(point, "skin_blue").isVisible());

    addVisitor(Side::opponent);
    // Longer than a capture takes, but the defender's presence holds the point.
    pass(5);
    EXPECT_EQ(point.getSide(), Side::player);

    setHealth(defender, 0);
    // The first 3 seconds only make the point neutral and bring the fog back. The opponent needs
    // another 3 to own it.
    pass(3.2f);
    EXPECT_EQ(point.getSide(), Side::neutral);
    EXPECT_FALSE(model().isFogLifted(Side::player));
    pass(3);
    EXPECT_EQ(point.getSide(), Side::opponent);
}

TEST_F(CapturePoints, RatesMultiply) {
    const Unit& point = addPoint();
    addVisitor(Side::player, 0.5f);
    addVisitor(Side::player, 0.5f);
    // Two rates of 0.5 make 0.25, which stretches 3 seconds to 12. Had they been added, the point
    // would have fallen after 3.
    pass(11.9f);
    EXPECT_EQ(point.getSide(), Side::neutral);
    pass(0.2f);
    EXPECT_EQ(point.getSide(), Side::player);
}

TEST_F(CapturePoints, StayContestedWhenOneSquadIsOrderedOntoTheOther) {
    const Unit& point = addPoint();
    const Unit& own = addVisitor(Side::player);
    battle().requestMoveSquad(own.getSquadId(), addVisitor(Side::opponent).getPosition());
    // Twice the time of a capture, with both squads on one side of the point.
    pass(6);
    EXPECT_EQ(point.getSide(), Side::neutral);
}

TEST_F(CapturePoints, EachGivesItsGiftAndThoseThatWouldGiveAgainAreUsedUp) {
    const auto count = [&](const char* name) {
        // The inner function outlives this call, so it copies the name; a reference to the
        // parameter would dangle.
        return [=, this] { return std::ssize(unitsNamed(name, Side::player)); };
    };
    const struct {
        const char* name;
        std::function<double()> gift;
        // True for a gift that lasts while the point is held. A point that would hand its gift out
        // again is removed after the first time.
        bool stays;
    } points[] = {
        {"capture_factory_energy", [&] { return model().getEnergyIncrease(Side::player, true); }, true},
        {"capture_leadership", [&] { return model().getLeadership(Side::player); }, false},
        {"capture_soldier_gunner", count("soldier_gunner"), false},
        {"capture_unit_desant", count("ability_desant"), false},
        {"capture_unit_turret", count("ability_turret"), false},
    };
    for (const auto& point : points) {
        SCOPED_TRACE(point.name);
        start();
        addPoint(point.name);
        addVisitor(Side::player);
        // Read after the visitor has been added but before any time passes, so only the capture
        // can raise it.
        const double before = point.gift();
        pass(5);
        EXPECT_GT(point.gift(), before);
        EXPECT_EQ(unitsNamed(point.name, Side::player).size(), point.stays ? 1u : 0u);
    }
}

} // namespace
