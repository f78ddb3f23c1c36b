#include "support/battle/BotBattle.h"
#include "support/battle/ScriptedPlayer.h"

#include <benchmark/benchmark.h>

namespace {

class Arena : public support::BotBattle {
    void TestBody() override {}
};

/// A whole battle in the last area at 60 frames a second, with its loading, animations and effects.
void bot_battle(benchmark::State& state) {
    constexpr int kArea = 4;
    Arena arena;
    double played = 0;
    for (auto _ : state) {
        arena.startAgainstBot(kArea);
        played += arena.fight(support::playOneMove, 600, 60).seconds;
    }
    state.counters["times_real_time"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
}

BENCHMARK(bot_battle)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
