#include "support/battle/Climb.h"

#include <iostream>

// How often the two scripted players beat the bot of each area. Slow, so it runs only when asked for; docs/game-data.md
// gives the command and the latest figures.

namespace {

using support::Climb;
using Who = Climb::Who;

struct Aim {
    double newcomerAtLeast, newcomerAtMost, eagerAtLeast;
};

/// A newcomer should win about half of the first battles and learn from the rest, an eager player most of them, and
/// the last area should stay hard.
constexpr Aim kAims[Climb::kLastArea] = {{0.40, 0.70, 0.60}, {0.25, 0.60, 0.60}, {0, 1, 0.60}, {0, 0.30, 0.40}};

class WinRates : public Climb, public testing::WithParamInterface<int> {};

TEST_P(WinRates, DISABLED_OfTheNewcomerAndTheEagerPlayerMeetTheirAims) {
    const int area = GetParam();
    const Tally newcomer = play(area, Who::newcomer);
    const Tally eager = play(area, Who::eager);
    std::cout << "area " << area << ", " << kBattlesPerArea << " battles each: the newcomer wins " << newcomer
              << ", the eager player " << eager << "\n";
    const Aim& aim = kAims[area - 1];
    EXPECT_GE(newcomer.rate(), aim.newcomerAtLeast);
    EXPECT_LE(newcomer.rate(), aim.newcomerAtMost);
    EXPECT_GE(eager.rate(), aim.eagerAtLeast);
}

INSTANTIATE_TEST_SUITE_P(EveryArea, WinRates, testing::Range(1, Climb::kLastArea + 1));

/// A newcomer who stops to look before each order should still win about half of its first battles, or it stays at no
/// cups and meets the same bot again.
TEST_F(Climb, DISABLED_WinRatesOfTheSlowNewcomerBelowFortyCupsMeetTheirAim) {
    const Tally slow = play(1, Who::slowNewcomer);
    std::cout << "area 1 below 40 cups, " << kBattlesPerArea << " battles: the slow newcomer wins " << slow << "\n";
    EXPECT_GE(slow.rate(), 0.45);
    EXPECT_LE(slow.rate(), 0.65);
}

// The measurement and its sample in balance_tests count on it: a battle that drew anew in each run would move them.
TEST_F(Climb, ASeededBattleEndsAlikeAfterAnother) {
    const Ending first = play(1, 0, Who::newcomer);
    play(4, 0, Who::eager);
    EXPECT_EQ(play(1, 0, Who::newcomer), first);
}

} // namespace
