#include "support/battle/Climb.h"

#include <ostream>

// A sample of the battles that measure the win rates, fought with the other tests. Any edit of a bot's script or of the
// units draws every battle anew, which moves a sample of twelve by a few wins either way, so the bounds are wide: they
// catch an area that has become unwinnable or trivial, and leave the rest to the measurement in battle_tests.

namespace {

using support::Climb;
using Who = Climb::Who;

/// Every fourth battle of an area: ratings across its range, each variant four times.
constexpr int kEvery = 4;

struct Sample {
    int area;
    Who who;
    /// Of the kBattlesPerArea / kEvery battles.
    int wonAtLeast, wonAtMost;
};

constexpr Sample kSamples[] = {
    // A newcomer wins some of the first battles and loses some.
    {1, Who::newcomer, 2, 11},
    // The last area is hard, but not out of an eager player's reach.
    {4, Who::eager, 2, 11},
    {4, Who::newcomer, 0, 6},
};

void PrintTo(const Sample& sample, std::ostream* out) {
    *out << (sample.who == Who::newcomer ? "the newcomer" : "the eager player") << " in area " << sample.area
         << ", to win " << sample.wonAtLeast << " to " << sample.wonAtMost;
}

class FirstClimb : public Climb, public testing::WithParamInterface<Sample> {};

TEST_P(FirstClimb, WinsOfTheSampleStayWithinWideBounds) {
    const auto [area, who, atLeast, atMost] = GetParam();
    const Tally tally = play(area, who, kEvery);
    SCOPED_TRACE(testing::Message() << "won " << tally.won << " of " << tally.played);
    EXPECT_GE(tally.won, atLeast);
    EXPECT_LE(tally.won, atMost);
}

INSTANTIATE_TEST_SUITE_P(Areas, FirstClimb, testing::ValuesIn(kSamples), [](const auto& info) {
    return "Area" + toStr(info.param.area) + (info.param.who == Who::newcomer ? "Newcomer" : "EagerPlayer");
});

} // namespace
