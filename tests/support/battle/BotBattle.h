#pragma once

#include "scenes/battle/controllers/BattleControllerOffline.h"
#include "support/battle/BattleTest.h"

namespace support {

/// A seeded battle against the bot on a shipped level, between two players who have just reached the area.
class BotBattle : public BattleTest {
public:
    /// Called once a second, as `playOneMove` is meant to be. An empty one stands idle.
    using Player = std::function<void(BattleController&)>;

    struct Outcome {
        /// Empty when the battle did not end.
        std::optional<Side> defeated;
        float seconds = 0;
    };

    /// In place of the battle that runs. Both players have the least rating that opens the area, unless one is given.
    void startAgainstBot(int area, int variant = 0, IntrusivePtr<zr::GameplayCommandSequence> recording = nullptr,
                         std::optional<int> rating = {});
    /// Plays until the battle ends, or for that many seconds.
    Outcome fight(const Player& player, int secondsAtMost = 600, int framesPerSecond = 20);

    BattleControllerOffline& bot() const { return *_bot; }

private:
    std::shared_ptr<BattleControllerOffline> _bot;
    Outcome _outcome;
    Subscriptions _subscriptions;
};

} // namespace support
