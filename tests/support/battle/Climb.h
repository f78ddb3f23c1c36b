#pragma once

#include "support/battle/BotBattle.h"

#include <iosfwd>

namespace support {

/// The battles that measure how often the scripted players beat each area's bot. Each has its own seed, rating and
/// variant, so that any of them can be fought alone and ends as it did among the rest.
class Climb : public BotBattle {
public:
    static constexpr int kLastArea = 4;
    static constexpr int kBattlesPerArea = 48;

    /// The slow newcomer is the newcomer at its cautious pace, and is fought at the ratings that meet the beginners'
    /// bot only, so that it measures that bot alone.
    enum class Who { newcomer, slowNewcomer, eager };

    /// How one battle ended, closely enough to tell two runs of it apart.
    struct Ending {
        std::optional<Side> defeated;
        float seconds = 0;
        float playerCamp = 0, opponentCamp = 0;

        bool operator==(const Ending&) const = default;
    };

    struct Tally {
        int played = 0;
        int won = 0;
        /// Won by razing the camp rather than on the timer.
        int razed = 0;

        double rate() const { return static_cast<double>(won) / played; }
    };

    /// Battle `battle` of the area, from 0 to kBattlesPerArea - 1.
    Ending play(int area, int battle, Who who);
    /// The area's battles 0, `every`, 2 `every` and on.
    Tally play(int area, Who who, int every = 1);
};

std::ostream& operator<<(std::ostream& out, const Climb::Ending& ending);
std::ostream& operator<<(std::ostream& out, const Climb::Tally& tally);

} // namespace support
