#pragma once

#include <random>

class BattleController;

namespace support {

/// What an eager player does in about a second: recruits, uses the hero, and marches on the enemy's camp in waves.
void playOneMove(BattleController& battle);

/// A player fresh from the training camp, to be called once a second. Every six to eight seconds it gives one order
/// of those that the training taught: recruit, send a squad to a point, gather the army and lead it at the enemy, build
/// a gun on a slot or drop its ability. It leaves the hero alone. The same seed gives the same player.
class Newcomer {
public:
    explicit Newcomer(unsigned seed);

    void operator()(BattleController& battle);

private:
    std::mt19937 _draws;
    int _secondsToNextOrder;
};

} // namespace support
