/*
 * Pins down the bookkeeping of the battle model and the parameter cache. The first three tests
 * fill a bare BattleModel by hand, with no battle started, and watch its energy notices and failed
 * checks. The fourth starts a battle, because capturing and removing units go through live units
 * and the controller. The last edits the users' cards and then builds the cache, which has to
 * happen in that order for the edits to count.
 */
#include "app/client/Model.h"
#include "core/runtime/Exception.h"
#include "model/player/ModelUser.h"
#include "support/battle/BattleTest.h"

namespace {

using testing::ElementsAre;

class BattleModelTest : public support::BattleTest {};

TEST_F(BattleModelTest, AClampedGainStopsAtTheLimitAndNeverTakesEnergyAway) {
    // With a limit of 20, 18 + 5 stops at 20, while 25 is already above it and stays 25 instead of
    // being cut down. Taking 7.5 from 10 leaves 2.5 and books 7 as spent, without the fraction.
    const struct {
        float before, amount;
        bool clamp;
        float after;
        int spending;
    } cases[] = {{18, 5, true, 20, 0}, {25, 5, true, 25, 0}, {10, -7.5f, false, 2.5f, 7}, {3, 0, false, 3, 0}};
    for (const auto& each : cases) {
        BattleModel state;
        state.setEnergyLimit(Side::player, 20, 0);
        // The starting energy is set unclamped, so it may exceed the limit, and before the
        // observer is added, so it is not counted as a notice.
        state.changeEnergy(Side::player, each.before, false);
        int notices = 0;
        state.observerEnergyChanged.add(this, [&](Side, float) { ++notices; });

        state.changeEnergy(Side::player, each.amount, each.clamp);

        EXPECT_EQ(state._energy[Side::player].energy, each.after);
        EXPECT_EQ(state.getEnergySpending(Side::player), each.spending);
        EXPECT_EQ(notices, each.after != each.before ? 1 : 0);
    }
}

TEST_F(BattleModelTest, AListenerThatReadsTheModelSeesTheSyncedEnergy) {
    BattleModel state;
    std::vector<int> seen;
    state.changeEnergy(Side::player, 3.7f, false);
    state.observerEnergyChanged.add(this, [&](Side side, float) { seen.push_back(state.getEnergy(side)); });
    // Going from 3.7 to 3 sends no notice, as the whole number that listeners read stays 3. The
    // next change does, and the listener must already read 90.
    state.setEnergy(Side::player, 3);
    state.setEnergy(Side::player, 90);
    EXPECT_THAT(seen, ElementsAre(90));
}

TEST_F(BattleModelTest, EachBrokenBookingFailsWithItsOwnCheck) {
    BattleModel state;
    // Squad 1 is visible, squad 2 is invisible and squad 9 does not exist. The squad cases look up
    // or add an id in the wrong one of these books; the leadership case goes from 1 to 1 - 2 = -1.
    state.addSquad(1, {}, false);
    state.addSquad(2, {}, true);
    state.setLeadership(Side::player, 1);
    const struct {
        std::function<void()> booking;
        const char* check;
    } cases[] = {
        {[&] { state.getSquad(9); }, "_squads.count(squadId) > 0"},
        {[&] { state.getUnitFromSquad(9); }, "_squads.count(squadId) > 0"},
        {[&] { state.getUnitFromSquad(1); }, "_squads.at(squadId).size() > 0"},
        {[&] { state.getSquadInvisible(1); }, "_squadsInvisible.count(squadId) > 0"},
        {[&] { state.addSquad(1, {}, false); }, "_squads.count(squadId) == 0"},
        {[&] { state.addSquad(2, {}, true); }, "_squadsInvisible.count(squadId) == 0"},
        {[&] { state.setSquadVisible(1); }, "_squads.count(squadId) == 0"},
        {[&] { state.setSquadVisible(9); }, "_squadsInvisible.count(squadId) == 1"},
        {[&] { state.removeSquad(2); }, "_squads.count(squadId) > 0"},
        {[&] { state.setUnitVisible(1); }, "unitsInvisible.count(id) == 1"},
        {[&] { state.changeLeadership(Side::player, -2); }, "_leadership[side] >= 0"},
    };
    for (const auto& [booking, check] : cases) {
        try {
            booking();
            ADD_FAILURE() << "no failure for " << check;
        } catch (const Exception& failure) {
            // The message must begin with the text of the failed check, so rewording a check in
            // the model or renaming its members breaks this test.
            EXPECT_THAT(failure.what(), testing::StartsWith(check));
        }
    }
    // These lookups fail with the standard map exception, not with the engine's own Exception.
    EXPECT_THROW(state.getEnergy(Side::opponent), std::out_of_range);
    EXPECT_THROW(state.getAbilityInfo(Side::player, "ability_mine"), std::out_of_range);
}

TEST_F(BattleModelTest, UnitsStayGroupedByTheSideThatTheyCameWith) {
    start();
    const auto runs = [&] {
        const UnitsVector& units = model()._units;
        return std::array{units.ranges.at(Side::player), units.ranges.at(Side::opponent),
                          units.ranges.at(Side::neutral)};
    };
    using Run = std::pair<int, int>;
    Unit& point = addUnit("capture_radar", {1000, 1000}, Side::neutral);
    addSquad("soldier_melee", {2000, 200}, Side::opponent);
    addSquad("soldier_scout", {200, 200}, Side::player);
    // Ranges are half-open positions in the unit list: two player units, three of the opponent,
    // one neutral. They follow this order although the neutral unit was added first.
    EXPECT_THAT(runs(), ElementsAre(Run(0, 2), Run(2, 5), Run(5, 6)));

    // The point now belongs to the player but still sits in the neutral run. Removing it must
    // shrink that run to (5, 5); going by its present side would upset the other two.
    point.getComponentCaptured()->capture(Side::player);
    battle().commandRemoveUnit(point.getID(), true);
    EXPECT_THAT(runs(), ElementsAre(Run(0, 2), Run(2, 5), Run(5, 5)));

    const int id = model()._units.items.front()->getID();
    battle().clear();
    EXPECT_THAT(runs(), testing::Each(Run(0, 0)));
    EXPECT_FALSE(model().getUnit(id));
}

TEST_F(BattleModelTest, ParametersHoldTheOwnersPassiveSkillAndNeutralsFollowThePlayer) {
    const zr::DataUnit* data = record("hero_gregory");
    const auto& [parameter, levels] = *data->passive_skills.upgraded_parameters.begin();
    // The player's card has the skill at level 2 and the opponent has no card at all, so the
    // opponent's value serves as the plain one.
    USER()->system_cards->find_card(data)->skills.at(2)->level = 2;
    OPPONENT()->system_cards->units.erase(data->name);
    UnitParametersCache& cache = UnitParametersCache::shared();

    cache.buildCache();

    const float plain = cache.get(Side::opponent, data, parameter);
    EXPECT_GT(levels.at(2), 0);
    EXPECT_FLOAT_EQ(cache.get(Side::player, data, parameter), plain + data->passive_skills.get_parameter(parameter, 2));
    EXPECT_EQ(cache.get(Side::neutral, data, parameter), cache.get(Side::player, data, parameter));
    // A parameter missing for this unit, or a side without values of its own, throws instead of
    // yielding zero.
    EXPECT_THROW(cache.get(Side::player, data, Parameter::damage_building_multiplier), std::out_of_range);
    EXPECT_THROW(cache.get(Side::both, data, Parameter::health), std::out_of_range);
}

} // namespace
