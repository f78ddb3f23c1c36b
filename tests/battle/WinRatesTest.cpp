#include "core/runtime/Random.h"
#include "scenes/battle/viewes/Camp.h"
#include "server/game/Bots.h"
#include "support/battle/BotBattle.h"
#include "support/battle/ScriptedPlayer.h"

#include <iostream>

// How often the two scripted players beat the bot of each area. Slow, so it runs only when asked for; docs/game-data.md
// gives the command and the latest figures.

namespace {

constexpr int kLastArea = 4;
constexpr int kVariants = 3;
constexpr int kBattlesPerArea = 48;

struct Aim {
    double newcomerAtLeast, newcomerAtMost, eagerAtLeast;
};

/// A newcomer should win about half of the first battles and learn from the rest, an eager player most of them, and
/// the last area should stay hard.
constexpr Aim kAims[kLastArea] = {{0.40, 0.70, 0.60}, {0.25, 0.60, 0.60}, {0, 1, 0.60}, {0, 0.30, 0.40}};

struct Tally {
    int won = 0;
    /// Won by razing the camp rather than on the timer.
    int razed = 0;

    double rate() const { return static_cast<double>(won) / kBattlesPerArea; }
};

std::ostream& operator<<(std::ostream& out, const Tally& tally) {
    return out << 100 * tally.won / kBattlesPerArea << " % (" << tally.razed << " by razing)";
}

class WinRates : public support::BotBattle, public testing::WithParamInterface<int> {
protected:
    /// Players meet an area's bots at ratings spread evenly from the one that opens it to the next area's; past the
    /// last area, over a range as wide as the area before.
    static int ratingOf(int area, int battle) {
        const auto opens = [](int each) { return ClientTest::record<zr::DataAreaInfo>(toStr(each))->rating_to_inlock; };
        const int from = opens(area);
        const int to = area < kLastArea ? opens(area + 1) : from + (from - opens(area - 1));
        return from + (to - from) * battle / kBattlesPerArea;
    }

    Tally play(int area, const std::function<Player(unsigned seed)>& makePlayer) {
        Tally tally;
        for (int battle = 0; battle < kBattlesPerArea; ++battle) {
            const unsigned seed = static_cast<unsigned>(area * 1000 + battle);
            Random::fixSeed(seed);
            const int rating = ratingOf(area, battle);
            // Both accounts are made as the server makes a bot's, with the research, abilities and hero that the bot
            // parameters give that rating, so that the two sides differ only in how they play.
            MODEL().user = server::makeBot(rating, kStartTime);
            MODEL().setOpponent(server::makeBot(rating, kStartTime));
            startAgainstBot(area, battle % kVariants, nullptr, rating);
            if (fight(makePlayer(seed)).defeated == Side::opponent) {
                ++tally.won;
                tally.razed += bot().getModel().getCamp(Side::opponent)->hasHealthLeft() ? 0 : 1;
            }
            scene().removeAllChildren();
            step();
        }
        return tally;
    }
};

TEST_P(WinRates, DISABLED_OfTheNewcomerAndTheEagerPlayerMeetTheirAims) {
    const int area = GetParam();
    const Tally newcomer = play(area, [](unsigned seed) { return support::Newcomer(seed); });
    const Tally eager = play(area, [](unsigned) { return support::playOneMove; });
    std::cout << "area " << area << ", " << kBattlesPerArea << " battles each: the newcomer wins " << newcomer
              << ", the eager player " << eager << "\n";
    const Aim& aim = kAims[area - 1];
    EXPECT_GE(newcomer.rate(), aim.newcomerAtLeast);
    EXPECT_LE(newcomer.rate(), aim.newcomerAtMost);
    EXPECT_GE(eager.rate(), aim.eagerAtLeast);
}

INSTANTIATE_TEST_SUITE_P(EveryArea, WinRates, testing::Range(1, kLastArea + 1));

} // namespace
