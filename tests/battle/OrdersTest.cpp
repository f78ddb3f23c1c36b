/*
 * Checks how orders become movement or attack and how the battle searches the field around a
 * point. Squads are given orders through requests, which record commands, or through commands
 * applied directly, and the tests then read paths, positions and recorded commands. The searches
 * for targets and for a free point are called with exact distances just inside and just outside
 * their limits. Distances in the target search count the vertical part one and a half times, so
 * enemies above or below the centre are placed accordingly.
 */
#include "model/battle/GameplayCommands.h"
#include "scenes/battle/components/ComponentMove.h"
#include "support/battle/BattleTest.h"

namespace {

using support::IsNear;
using testing::ElementsAre;

class OrdersTest : public support::BattleTest {
protected:
    /// The ids in the attack radius, then those in the aggression radius.
    std::pair<std::vector<int>, std::vector<int>> search(Vec2 point, bool useLastOrder) {
        std::vector<TargetInfo> attack;
        std::vector<TargetInfo> aggr;
        // The attack ring runs from 50 to 200 and the aggression ring on to 400. Nearer than 50
        // nothing is found.
        battle().getTargetsInRadius(point, 50, 200, 400, attack, aggr, Side::player, useLastOrder);
        const auto ids = [](const std::vector<TargetInfo>& targets) {
            std::vector<int> found;
            found.reserve(targets.size());
            for (const TargetInfo& target : targets)
                found.push_back(target.unit->getID());
            return found;
        };
        return {ids(attack), ids(aggr)};
    }

    int enemyAt(Vec2 position, Side side = Side::opponent) {
        return addUnit("soldier_siegetank", position, side).getID();
    }
};

TEST_F(OrdersTest, ASquadWalksRoundABlockAndArrivesInFormation) {
    // The block lies across the straight line from the squad to its goal, so a walk without a
    // detour would fail the check made at each step.
    start(R"(<level><map><blocks><block>900x400,1100x400,1100x1000,900x1000</block></blocks></map></level>)");
    const int squad = addSquad("soldier_scout", {600, 700}, Side::player);

    battle().requestMoveSquad(squad, {1400, 700});

    ASSERT_TRUE(stepUntil(
        [&] {
            EXPECT_FALSE(model()._map.pointInAnyPolygon(battle().getSquadPosition(squad)));
            return member(squad, 0).getComponentMove()->getPath().empty() &&
                   member(squad, 1).getComponentMove()->getPath().empty();
        },
        20));
    // The two members stop 35 to either side of the ordered point.
    EXPECT_THAT(member(squad, 0).getPosition(), IsNear(Vec2(1435, 700), 2.f));
    EXPECT_THAT(member(squad, 1).getPosition(), IsNear(Vec2(1365, 700), 2.f));
}

TEST_F(OrdersTest, SquadsSpreadRoundThePointAndOneThatIsGoneTakesNoPlace) {
    for (const bool master : {true, false}) {
        start(kEmptyLevel, 1, master);
        // An id is taken but no squad is made for it, as if the squad had died. It was given out
        // first, so it sits at index 0 of the set and the living squads follow.
        const int gone = battle().getId(Side::player);
        BattleController::SquadIds squads{gone};
        for (const float y : {200.f, 400.f, 600.f})
            squads.insert(addSquad("soldier_siegetank", {200, y}, Side::player));

        battle().commandMoveSquads(squads, {1000, 600});

        const auto goalOf = [&](int index) {
            return member(*std::next(squads.begin(), index)).getComponentMove()->getPath().back();
        };
        // The first living squad gets the first place on the ring, 49.5 to the right. Had the
        // missing squad used up a place, these goals would be shifted.
        EXPECT_THAT(goalOf(1), IsNear(Vec2(1049.5f, 600), 0.1f));
        EXPECT_THAT(goalOf(2), IsNear(Vec2(1000, 649.5f), 0.1f));
    }
}

TEST_F(OrdersTest, AnOrderWithinFiftyOfAnEnemyIsAnAttack) {
    start();
    const int squad = addSquad("soldier_gunner", {200, 700}, Side::player);
    const int enemy = enemyAt({1500, 700}, Side::neutral);
    int markers = 0;
    model().observerTargetChanged.add(this, [&](const auto&) { ++markers; });

    // The enemy is 51 away from this point and 49 from the next, so the first order is a move and
    // the second an attack. The marker appears for the attack alone.
    battle().requestMoveSquad(squad, {1500, 751});
    battle().requestMoveSquad(squad, {1500, 749});

    EXPECT_EQ(battle().sentOf<zr::CommandMoveSquads>().size(), 1u);
    EXPECT_EQ(battle().sentOf<zr::CommandMoveSquadsToTarget>().at(0)->target_id, enemy);
    EXPECT_EQ(markers, 1);
}

TEST_F(OrdersTest, ASearchSortsEnemiesIntoRingsUnlessTheOrderedTargetIsInReach) {
    start();
    const float body = record("soldier_siegetank")->phisical_radius;
    const Vec2 centre(1000, 700);
    // This enemy is too near, the next unit is on the searching side, and the third lies just
    // beyond the outer rim once its vertical distance is multiplied by 1.5. None of them may be
    // found.
    enemyAt(centre + Vec2(49, 0));
    enemyAt(centre + Vec2(100, 0), Side::player);
    enemyAt(centre + Vec2(0, (400 + body) / 1.5f + 1));
    // The target's own radius is added to the reach, so a unit exactly at 200 plus its radius
    // still counts. It is created before the nearer one but listed after it, because the nearest
    // come first.
    const int atRim = enemyAt(centre + Vec2(200 + body, 0));
    const int near = enemyAt(centre + Vec2(0, 60), Side::neutral);
    const int far = enemyAt(centre - Vec2(400 + body, 0));
    const auto everybody = std::pair(std::vector{near, atRim}, std::vector{far});
    EXPECT_EQ(search(centre, true), everybody);

    // Even without squads the order records its target. While that target is in reach, a search
    // that honours the last order returns it alone; removing the unit brings the usual result
    // back.
    battle().commandMoveSquadsToTarget({}, far);
    EXPECT_EQ(search(centre, true), std::pair(std::vector<int>(), std::vector{far}));
    EXPECT_EQ(search(centre, false), everybody);

    battle().commandRemoveUnit(far, true);
    EXPECT_THAT(search(centre, true).first, ElementsAre(near, atRim));
}

TEST_F(OrdersTest, TheSearchForAFreePointAvoidsSquadsAndGivesUpOnAFullMap) {
    start();
    EXPECT_EQ(battle().findFreePointAround({1000, 700}, 100), Vec2(1100, 700));
    addSquad("soldier_gunner", {1100, 700}, Side::player);
    // The first choice, 100 to the right, is now taken by a squad, so the point found must keep a
    // distance from it.
    EXPECT_GT(battle().findFreePointAround({1000, 700}, 100).distance({1100, 700}), 45);

    // Blocks the whole map, so no candidate is left and the search returns the point it was given.
    model()._map.addPoligon({.points = {{-1, -1}, {3000, -1}, {3000, 2000}, {-1, 2000}}});
    EXPECT_EQ(battle().findFreePointAround({1000, 700}, 100), Vec2(1000, 700));
}

} // namespace
