#include "support/battle/Climb.h"

#include "core/runtime/Random.h"
#include "scenes/battle/controllers/BattleControllerOffline.h"
#include "scenes/battle/viewes/Camp.h"
#include "server/game/Bots.h"
#include "support/battle/ScriptedPlayer.h"

#include <algorithm>
#include <ostream>

namespace support {

namespace {

constexpr int kVariants = 3;

/// Players meet an area's bots at ratings spread evenly from the one that opens it to the next area's; past the last
/// area, over a range as wide as the area before. The slow newcomer's range stops where the beginners' bot does.
int ratingOf(int area, int battle, Climb::Who who) {
    const auto opens = [](int each) { return ClientTest::record<zr::DataAreaInfo>(toStr(each))->rating_to_inlock; };
    const int from = opens(area);
    int to = area < Climb::kLastArea ? opens(area + 1) : from + (from - opens(area - 1));
    if (who == Climb::Who::slowNewcomer)
        to = std::min(to, BattleControllerOffline::kLastBeginnerRating + 1);
    return from + (to - from) * battle / Climb::kBattlesPerArea;
}

BotBattle::Player playerOf(Climb::Who who, unsigned seed) {
    switch (who) {
    case Climb::Who::newcomer:
        return Newcomer(seed);
    case Climb::Who::slowNewcomer:
        return Newcomer(seed, Newcomer::kCautious);
    case Climb::Who::eager:
        break;
    }
    return playOneMove;
}

} // namespace

Climb::Ending Climb::play(int area, int battle, Who who) {
    const unsigned seed = static_cast<unsigned>(area * 1000 + battle);
    Random::fixSeed(seed);
    const int rating = ratingOf(area, battle, who);
    // Both accounts are made as the server makes a bot's, with the research, abilities and hero that the bot
    // parameters give that rating, so that the two sides differ only in how they play.
    MODEL().user = server::makeBot(rating, kStartTime);
    MODEL().setOpponent(server::makeBot(rating, kStartTime));
    startAgainstBot(area, battle % kVariants, nullptr, rating);
    const Outcome outcome = fight(playerOf(who, seed));
    const auto campHealth = [&](Side side) {
        return bot().getModel().getCamp(side)->getComponentHealth()->getCurrentHealth();
    };
    const Ending ending{outcome.defeated, outcome.seconds, campHealth(Side::player), campHealth(Side::opponent)};
    scene().removeAllChildren();
    step();
    return ending;
}

Climb::Tally Climb::play(int area, Who who, int every) {
    Tally tally;
    for (int battle = 0; battle < kBattlesPerArea; battle += every) {
        const Ending ending = play(area, battle, who);
        ++tally.played;
        if (ending.defeated == Side::opponent) {
            ++tally.won;
            tally.razed += ending.opponentCamp > 0 ? 0 : 1;
        }
    }
    return tally;
}

std::ostream& operator<<(std::ostream& out, const Climb::Ending& ending) {
    return out << (ending.defeated ? toStr(*ending.defeated) : "nobody") << " defeated after " << ending.seconds
               << " s, the camps at " << ending.playerCamp << " and " << ending.opponentCamp;
}

std::ostream& operator<<(std::ostream& out, const Climb::Tally& tally) {
    return out << 100 * tally.won / tally.played << " % (" << tally.razed << " by razing)";
}

} // namespace support
