#pragma once

class BattleController;

namespace support {

/// What an eager player does in about a second: recruits, uses the hero, and marches on the enemy's camp in waves.
void playOneMove(BattleController& battle);

} // namespace support
