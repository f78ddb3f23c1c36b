#pragma once

#include <random>

class BattleController;

namespace support {

/// What an eager player does in about a second: recruits, uses the hero, and marches on the enemy's camp in waves.
void playOneMove(BattleController& battle);

/// A player fresh from the training camp, to be called once a second. Every few seconds it gives one order of those
/// that the training taught: recruit, send a squad to a point, gather the army and lead it at the enemy, build a gun on
/// a slot or drop its ability. It leaves the hero alone. The same seed and pace give the same player.
class Newcomer {
public:
    /// The seconds from one order to the next, drawn evenly between the two.
    struct Pace {
        int fewestSeconds, mostSeconds;
    };
    /// Quick enough once the training has shown where everything is.
    static constexpr Pace kTrained{6, 8};
    /// One who looks the field over before each order, as a first evening's player does.
    static constexpr Pace kCautious{10, 14};

    explicit Newcomer(unsigned seed, Pace pace = kTrained);

    void operator()(BattleController& battle);

private:
    int secondsToNextOrder();

    std::mt19937 _draws;
    Pace _pace;
    int _secondsToNextOrder;
};

} // namespace support
