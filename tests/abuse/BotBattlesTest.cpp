/*
 * Plays one battle after another against the bot in a single process, each with an area, a variant
 * and heroes worked out from its seed. Every battle must end in a defeat within its limit and
 * without a reported failure. Once the caches are warm, the heap must also stay close to its size
 * at that point.
 */
#include "abuse/Effort.h"
#include "app/client/Model.h"
#include "core/device/AppHelper.h"
#include "core/runtime/Random.h"
#include "support/battle/BotBattle.h"
#include "support/battle/ScriptedPlayer.h"

#include <malloc.h>

#include <iostream>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes(); // NOLINT(bugprone-reserved-identifier)
#endif

namespace {

// AddressSanitizer puts its own allocator in place of malloc, so the count has to come from there
// in such a build.
double megabytesInUse() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / 1e6;
#else
    return static_cast<double>(mallinfo2().uordblks) / 1e6;
#endif
}

using BotBattles = support::BotBattle;

TEST_F(BotBattles, AllEndWithoutAnExceptionAndLeaveNothingBehind) {
    constexpr int kAreas = 4, kVariants = 3, kFramesPerSecond = 10;
    // Caches fill as new units and levels appear, and are full after two turns through the areas.
    constexpr int kWarmUp = 2 * kAreas;
    constexpr double kMegabytesOfSlack = 3;
    subscriptions.add(AppHelper::observerFailure, this, [](const std::string& reason) { ADD_FAILURE() << reason; });

    double warm = 0;
    for (int index = 0; index < abuse::scaled(2) && !HasFailure(); ++index) {
        // Unsigned, so that a large seed of the run wraps round in place of overflowing.
        const unsigned seed = static_cast<unsigned>(abuse::seed()) * 1000 + static_cast<unsigned>(index);
        // With ABUSE_SEED 1, battle 6 has seed 1006: area 1 + 1006 % 4 = 3 and variant 1006 / 4 %
        // 3 = 2. Dividing first keeps the variant the same for one turn through the areas.
        const int area = 1 + static_cast<int>(seed % kAreas);
        SCOPED_TRACE("battle " + toStr(index) + " in area " + toStr(area));
        Random::fixSeed(static_cast<int>(seed));
        const auto& heroes = zr::game_params().heroes_order;
        USER()->selected_hero = heroes[seed % heroes.size()];
        OPPONENT()->selected_hero = heroes[seed / 5 % heroes.size()];

        startAgainstBot(area, static_cast<int>(seed / kAreas % kVariants));
        EXPECT_TRUE(fight(support::playOneMove, 600, kFramesPerSecond).defeated);

        scene().removeAllChildren();
        step();
        phoneLog.clear();
        // Battle 8 sets the mark and later ones are held to it. At scale 1 only two battles run,
        // so the comparison takes an ABUSE_SCALE of at least 5.
        if (index == kWarmUp)
            warm = megabytesInUse();
        if (index > kWarmUp) {
            EXPECT_LT(megabytesInUse(), warm + kMegabytesOfSlack);
        }
    }
    std::cout << "Heap: " << warm << " MB when warm, " << megabytesInUse() << " MB at the end\n";
}

} // namespace
