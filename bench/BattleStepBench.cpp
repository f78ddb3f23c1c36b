/*
 * Times one update of a battle with 100 and with 400 units, and sets beside it the cost of plain
 * loops over all units. The constructor of Battlefield lays out the duels and lets the battle run
 * for a while, so timing starts in the middle of a fight. In battle_step only the update is timed;
 * the engine catches up while the clock is paused. The literal loops read the model without
 * advancing it, so each iteration repeats the same work.
 */
#include "base/Format.h"
#include "support/battle/BattleTest.h"
#include "support/battle/LiteralRules.h"

#include <benchmark/benchmark.h>

namespace {

/// Duels of five against five, which are too tough to end, laid out at the same density whatever their number.
class Battlefield : public support::BattleTest {
public:
    explicit Battlefield(int units) {
        constexpr int kUnitsInDuel = 10;
        constexpr Vec2 kDuelArea(700, 400);
        constexpr float kTough = 1e9f;
        // Only whole duels are made. 100 units give 10 duels in 4 columns, since the root of 10 is
        // rounded up, on a map of 2800 by 1600.
        const int duels = units / kUnitsInDuel;
        const int columns = static_cast<int>(std::ceil(std::sqrt(duels)));
        start(engine::format(R"(<level time="0"><map size="%gx%g"/></level>)", columns * kDuelArea.x,
                             columns * kDuelArea.y));
        for (const Side side : {Side::player, Side::opponent}) {
            for (const char* name : {"soldier_melee", "soldier_scout"})
                setParameter(side, name, Parameter::health, kTough);
        }
        for (int duel = 0; duel < duels; ++duel) {
            const int row = duel / columns;
            // The half moves the centre to the middle of its cell: with 4 columns, duel 5 is in
            // column 1 and row 1, at (1050, 600).
            const Vec2 centre((duel % columns + 0.5f) * kDuelArea.x, (row + 0.5f) * kDuelArea.y);
            for (const auto& [side, direction] : {std::pair(Side::player, -1.f), std::pair(Side::opponent, 1.f)}) {
                addSquad("soldier_melee", centre + Vec2(80 * direction, 0), side);
                addSquad("soldier_scout", centre + Vec2(170 * direction, 30), side);
            }
        }
        pass(3);
    }

    /// Lets the engine play and remove the effects of the shots, while the battle waits.
    void stepEngineAlone() {
        // Otherwise the view could advance the battle during the engine's step, outside the timed
        // part.
        view().unscheduleUpdate();
        step();
        // Emptied in each iteration, so that it does not grow with the length of the run.
        battle().sent.clear();
    }

private:
    // The fixture's test body needs a definition before the class can be built outside a test.
    void TestBody() override {}
};

void battle_step(benchmark::State& state) {
    Battlefield field(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        field.battle().update(Battlefield::kFrame);
        state.PauseTiming();
        field.stepEngineAlone();
        state.ResumeTiming();
    }
}

/// For comparison: no more than one step's searches and collisions, by trying everything.
void battle_step_literal_loops(benchmark::State& state) {
    const Battlefield field(static_cast<int>(state.range(0)));
    const BattleModel& model = field.model();
    for (auto _ : state) {
        for (const auto& unit : model._units.items) {
            const zr::DataUnit& data = *unit->getData();
            // The results are not used, so without this the compiler could drop the searches.
            benchmark::DoNotOptimize(support::literalTargets(model, unit->getPosition(), data.blind_radius,
                                                             data.attack_radius, data.aggr_radius, unit->getSide()));
        }
        benchmark::DoNotOptimize(support::literalCollisions(model, Battlefield::kFrame));
    }
}

BENCHMARK(battle_step)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(battle_step_literal_loops)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

} // namespace
