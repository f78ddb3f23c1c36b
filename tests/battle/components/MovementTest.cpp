/*
 * Checks how units walk, slow down and chase, and how members of a squad act as one: returning to
 * formation, replacing the dead, gaining veteran rank and showing their reach. Movement tests
 * mostly drive a lone soldier by hand with long updates, so positions can be worked out from speed
 * and time. Squad tests let the whole battle run and look at the members afterwards, holding a
 * reference wherever a unit dies on the way.
 */
#include "battle/components/ComponentsTest.h"
#include "scenes/battle/components/ComponentAttack.h"
#include "scenes/battle/components/ComponentMove.h"
#include "scenes/battle/components/ComponentRadar.h"
#include "scenes/battle/components/ComponentSquad.h"

namespace {

using support::IsNear;
using Movement = support::ComponentsTest;
using Squads = support::ComponentsTest;
using Path = std::vector<engine::Vec2>;

TEST_F(Movement, OvershootsWayPointsButStopsExactlyOnTheLast) {
    setParameter(Side::player, "soldier_gunner", Parameter::velocity, 200);
    Unit& unit = addLoner("soldier_gunner", {100, 100});
    unit.getComponentController()->move(Path{{100, 100}, {110, 100}, {120, 115}}, false);
    EXPECT_EQ(stateOf(unit), State::moving_non_block);

    // At 200 a second this is a stride of 20. The way point 10 ahead is passed and the rest goes
    // on in the same direction, to x = 120, without turning at 110.
    unit.update(0.1f);
    EXPECT_THAT(unit.getPosition(), IsNear(Vec2(120, 100), 0.01f));
    EXPECT_EQ(stateOf(unit), State::moving);

    // The last point is 15 away, less than a stride, and there the rest of the stride is dropped.
    unit.update(0.1f);
    EXPECT_EQ(unit.getPosition(), Vec2(120, 115));
    EXPECT_EQ(stateOf(unit), State::idle);
}

TEST_F(Movement, APathWithNowhereToGoStopsTheUnit) {
    Unit& unit = addLoner("soldier_gunner", kMiddle);
    unit.getComponentController()->move(Path{kMiddle}, true);
    step();
    EXPECT_EQ(unit.getPosition(), kMiddle);
    EXPECT_EQ(stateOf(unit), State::idle);
}

TEST_F(Movement, OnlyAForcedMoveWalksPastAnEnemy) {
    for (const bool forced : {true, false}) {
        // Each round needs a fresh field, or the second would begin with the first one's soldier
        // and dummy.
        start();
        Unit& unit = addLoner("soldier_gunner", {400, 700});
        const Unit& dummy = addDummy({1000, 800});
        unit.getComponentController()->move(Path{{400, 700}, {1600, 700}}, forced);
        // The way is 1200 long and passes the dummy at a distance of 100. Without force the
        // soldier stops to shoot and never arrives in this time.
        pass(12);
        EXPECT_EQ(lossOf(dummy) == 0, forced);
        EXPECT_EQ(unit.getPosition() == Vec2(1600, 700), forced);
    }
}

TEST_F(Movement, FreezingKeepsTheStrongestFactorAndEndsFiveSecondsAfterTheLastHit) {
    setParameter(Side::player, "soldier_gunner", Parameter::velocity, 100);
    Unit& unit = addLoner("soldier_gunner", {100, 100});
    const auto& log = listenTo(unit);
    unit.getComponentController()->move(Path{{100, 100}, {2000, 100}}, true);
    const auto freeze = [&](float factor) {
        auto hit = hitOf(0);
        hit.freezing = factor;
        unit.dispatch(hit);
    };

    freeze(0.25f);
    unit.update(2);
    // The weaker factor does not replace 0.25 but starts the five seconds anew. The freeze would
    // have ended at 5 and now lasts until 7, so all six seconds are walked at 100 * (1 - 0.25) =
    // 75.
    freeze(0.1f);
    unit.update(4);
    EXPECT_FLOAT_EQ(unit.getPosition().x, 100 + 6 * 75);
    EXPECT_FLOAT_EQ(partOf<SpineNode>(unit, "skin_up").getTimeScale(), 0.75f);

    // A factor above one halts the unit and does not drive it backwards.
    freeze(1.7f);
    unit.update(4.5f);
    EXPECT_FLOAT_EQ(unit.getPosition().x, 550);
    // The freeze ends within this update, and the whole second is walked at full speed, from 550
    // to 650.
    unit.update(1);
    EXPECT_FLOAT_EQ(unit.getPosition().x, 650);
    EXPECT_EQ(log.count(ComponentEvent::freezing_finished), 1);
    EXPECT_EQ(partOf<SpineNode>(unit, "skin_up").getTimeScale(), 1);
}

TEST_F(Movement, AnOrderedTargetIsChasedPastNearerEnemies) {
    Unit& unit = addLoner("soldier_gunner", {700, 700});
    const Unit& near = addDummy({800, 800});
    const Unit& ordered = addDummy({1500, 700});
    unit.update(0);
    pass(0.6f);
    // The soldier may already have shot at the nearer dummy by itself, so only damage after the
    // order counts.
    const float lossBefore = lossOf(near);

    unit.getComponentController()->attack(ordered.getComponentTargetable());

    EXPECT_TRUE(stepUntil([&] { return lossOf(ordered) > 0; }));
    EXPECT_EQ(lossOf(near), lossBefore);
}

TEST_F(Squads, AStragglerSendsAnIdleSquadBackIntoFormation) {
    const int squad = addSquad("soldier_gunner", kMiddle, Side::player);
    pass(5);
    EXPECT_TRUE(battle().sent.empty());

    // The member is pulled out of its slot, 35 to the left of the centre. The centre is read after
    // the walk, since the place within the formation is what matters.
    member(squad, 2).setPosition(kMiddle + Vec2(-120, 0));
    pass(5);
    const Vec2 centre = battle().getSquadPosition(squad);
    EXPECT_THAT(member(squad, 2).getPosition(), IsNear(centre + Vec2(-35, 0), 1.f));
}

TEST_F(Squads, ACorpseNeitherSearchesNorCountsNorTakesOrders) {
    const int squad = addSquad("soldier_gunner", kMiddle, Side::player);
    // The reference keeps the body valid after the unit has left the battle.
    const IntrusivePtr<Unit> corpse = &member(squad);
    setHealth(*corpse, 0);
    step();
    // The body lies far from its squad with an enemy of its own, so any shot at that one could
    // only come from the corpse.
    corpse->setPosition({200, 200});
    const Unit& besideCorpse = addDummy({250, 200});
    const Unit& besideSquad = addDummy(kMiddle + Vec2(200, 0));
    pass(3);

    EXPECT_EQ(lossOf(besideCorpse), 0);
    EXPECT_GT(lossOf(besideSquad), 0);
    EXPECT_EQ(stateOf(*corpse), State::death);
    EXPECT_TRUE(corpse->getComponentAttack()->getTarget().expired());
    EXPECT_EQ(member(squad).getComponentSquad()->getParents().size(), 3u);
    EXPECT_EQ(battle().failures, 0);
}

TEST_F(Squads, EachRestingMemberSpeedsTheReturnOfALostOneAndAHitRestartsTheWait) {
    const int squad = addSquad("soldier_gunner", kMiddle, Side::player);
    // Three living members wait together, so the time is a third of the record's.
    const float wait = record("soldier_gunner")->squad_member_resurrect_frequence / 3;
    setHealth(member(squad), 0);
    pass(wait - 1);
    // One hit on one member starts the wait again. Without that the fourth would be back before
    // the next check, as almost two waits have passed by then.
    member(squad).dispatch(hitOf(1));
    pass(wait - 0.5f);
    EXPECT_EQ(model().getSquad(squad).size(), 3u);

    pass(1);
    ASSERT_EQ(model().getSquad(squad).size(), 4u);
    // The returned soldier shares the radar of the others and gets none of its own.
    EXPECT_EQ(member(squad, 3).getComponentRadar(), member(squad).getComponentRadar());
    pass(3 * wait);
    EXPECT_EQ(model().getSquad(squad).size(), 4u);
}

TEST_F(Squads, KillsMakeAVeteranOnceAndOnlyOnTheMaster) {
    for (const bool master : {true, false}) {
        start(kEmptyLevel, 1, master);
        setParameter(Side::player, "soldier_gunner", Parameter::veteran_exp, 2);
        const int squad = addSquad("soldier_gunner", kMiddle, Side::player);
        // Four kills go well past the 2 needed, so a second promotion would show as a factor
        // applied twice. The hits carry the squad's id, which is how the kills are credited
        // without a shot.
        for (int kill = 0; kill < 4; ++kill) {
            auto hit = hitOf(kDummyHealth);
            hit.squadId = squad;
            addDummy({2000, 200}).dispatch(hit);
        }

        const zr::DataUnit& data = *record("soldier_gunner");
        Unit& last = member(squad, 3);
        EXPECT_FLOAT_EQ(healthOf(last), data.health * (master ? data.veteran_health_increase : 1));
        EXPECT_FLOAT_EQ(last.getComponentAttack()->getDamage(),
                        data.damage * (master ? data.veteran_damage_increase : 1));
        EXPECT_EQ(partOf(last, "star").isShown(), master);
    }
}

TEST_F(Squads, TheRingOfReachFollowsTheSquadAndLeavesWhenHidden) {
    const int squad = addSquad("soldier_siegetank", kMiddle, Side::player);
    const auto radar = member(squad).getComponentRadar();
    radar->showRadius();
    radar->hideRadius();
    // Showing again after hiding must leave a single ring.
    radar->showRadius();
    battle().requestMoveSquad(squad, {1200, 700});
    pass(4);

    ASSERT_EQ(view().interface->getChildren().size(), 1u);
    engine::Node& ring = *view().interface->getChildren().front();
    const zr::DataUnit& data = *record("soldier_siegetank");
    EXPECT_EQ(ring.getPosition(), Vec2(1200, 700));
    // The ring is an ellipse, flattened by 1.5 in height. The marker at 90 is therefore nearer to
    // the centre than the full reach, while the one at 0 keeps its whole distance.
    EXPECT_THAT(partOf(ring, "90").getPosition(),
                IsNear(Vec2(0, -(data.aggr_radius + data.phisical_radius) / 1.5f), 0.1f));
    engine::Node& blind = partOf(ring, "markers_blind");
    EXPECT_THAT(partOf(blind, "0").getPosition(), IsNear(Vec2(data.blind_radius, 0), 0.1f));
    EXPECT_FALSE(partOf(blind, "10").isVisible());

    radar->hideRadius();
    pass(1);
    EXPECT_TRUE(view().interface->getChildren().empty());
}

} // namespace
