/*
 * Compares the battle's collisions and target searches with literal versions that serve as the
 * reference. The fixture scatters mixed squads from a seeded generator, so a failure can be
 * repeated. Collisions are compared round by round on crowds of shrinking spread, while searches
 * are compared from inside a running fight by a probe component attached to each unit.
 */
#include "scenes/battle/components/ComponentTargetable.h"
#include "support/battle/BattleTest.h"
#include "support/battle/LiteralRules.h"

#include <random>

namespace {

using support::BattleTest;

/// Searches from its unit in the middle of every step, when some units have moved and others have not.
class SearchProbe : public UnitComponent {
public:
    explicit SearchProbe(std::size_t& found) : _found(found) {}

    void update(float) override {
        const auto battle = lockBattle();
        const Unit& unit = getUnit();
        std::vector<TargetInfo> attack;
        std::vector<TargetInfo> aggr;
        battle->getTargetsInRadius(unit.getPosition(), 60, 200, 380, attack, aggr, unit.getSide(), false);

        const auto expected =
            support::literalTargets(battle->getModel(), unit.getPosition(), 60, 200, 380, unit.getSide());
        // The lists must agree in order and in exact distance, not only in which units they hold.
        ASSERT_EQ(unitsOf(attack), unitsOf(expected.inAttackRadius));
        ASSERT_EQ(unitsOf(aggr), unitsOf(expected.inAggrRadius));
        // Counts the finds so that the test can tell real agreement from two empty lists.
        _found += attack.size() + aggr.size();
    }

private:
    static std::vector<std::pair<int, float>> unitsOf(const std::vector<TargetInfo>& targets) {
        std::vector<std::pair<int, float>> units;
        units.reserve(targets.size());
        for (const TargetInfo& each : targets)
            units.emplace_back(each.unit->getID(), each.distance);
        return units;
    }

    // Belongs to the test body and is shared by all its probes, so no probe may update after that
    // body ends.
    std::size_t& _found;
};

class SpatialTest : public BattleTest {
protected:
    Vec2 anywhereIn(Vec2 low, Vec2 high) {
        // Braces fix the order of evaluation, so x is drawn before y.
        return {std::uniform_real_distribution(low.x, high.x)(_draws),
                std::uniform_real_distribution(low.y, high.y)(_draws)};
    }

    void scatterSquads(int count, Vec2 low, Vec2 high) {
        // Five names and three sides have no common divisor, so every pairing turns up once in 15
        // squads: 60 squads hold each four times.
        const char* names[] = {"soldier_gunner", "soldier_melee", "soldier_ubertank", "soldier_scout", "turret_gun"};
        for (int i = 0; i < count; ++i)
            addUnit(names[i % std::size(names)], anywhereIn(low, high), static_cast<Side>(i % 3));
    }

private:
    // Each test has its own fixture and so starts again from the same seed.
    std::mt19937 _draws{7};
};

TEST_F(SpatialTest, CollisionsEndExactlyAsWhenEveryPairIsTried) {
    start();
    scatterSquads(60, {0, 0}, {1, 1});
    const auto& units = model()._units.items;
    // The tightest crowds, which straddle the map's corner, throw units across several cells.
    for (const float spread : {400.f, 100.f, 10.f, 0.2f}) {
        for (const auto& unit : units)
            unit->setPosition(anywhereIn({-spread, -spread}, {spread, spread}));
        for (int round = 0; round < 20; ++round) {
            // Must be worked out before resolveCollisions, which moves the very units it reads.
            // Each round goes on from where the last one left them.
            const std::vector<Vec2> expected = support::literalCollisions(model(), 0.1f);
            battle().resolveCollisions(0.1f);
            for (std::size_t i = 0; i < units.size(); ++i)
                ASSERT_EQ(units[i]->getPosition(), expected[i]) << spread << ", round " << round << ", unit " << i;
        }
    }
}

TEST_F(SpatialTest, SearchesDuringAFightFindWhatALookAtEveryUnitFinds) {
    start();
    for (const Side side : {Side::player, Side::opponent})
        setParameter(side, "soldier_melee", Parameter::safe_jump, 100);
    setParameter(Side::player, "soldier_scout", Parameter::velocity, 3000);
    scatterSquads(45, {600, 300}, {2000, 1200});
    std::size_t found = 0;
    for (const auto& unit : model()._units.items)
        unit->addComponent(std::make_shared<SearchProbe>(found));
    const std::size_t before = model()._units.items.size();

    // A failed ASSERT leaves only the probe's update, so the loop itself has to look for failures.
    for (int frame = 0; frame < 400 && !HasFailure(); ++frame)
        battle().update(1.f / 15);

    EXPECT_GT(found, 10000u);
    // Fewer units at the end show that searches also ran while units were being removed.
    EXPECT_LT(model()._units.items.size(), before);
}

} // namespace
