/*
 * Fights a battle against the offline controller, with an optional player function acting for the
 * other side. `startAgainstBot` must come before `fight`, which uses the controller made there and
 * returns the outcome that the finish observer fills in.
 */
#include "support/battle/BotBattle.h"

namespace support {

void BotBattle::startAgainstBot(int area, int variant, IntrusivePtr<zr::GameplayCommandSequence> recording,
                                std::optional<int> rating) {
    if (!rating)
        rating = ClientTest::record<zr::DataAreaInfo>(toStr(area))->rating_to_inlock;
    USER()->set_rating(*rating);
    OPPONENT()->set_rating(*rating);

    // Cleared while `_bot` still holds the former controller, whose model these subscriptions
    // watch.
    _subscriptions.clear();
    scene().removeAllChildren();
    _outcome = {};
    _bot = std::make_shared<BattleControllerOffline>(std::make_shared<BattleModel>());
    _bot->setAiScenario(std::move(recording), 1);
    // Subscribed before the level loads, so that no finish is missed.
    _subscriptions.add(_bot->getModelMutable().observerBattleFinished, this,
                       [this](Side side) { _outcome.defeated = side; });
    showBattle(_bot, configure(area, true, variant));
}

BotBattle::Outcome BotBattle::fight(const Player& player, int secondsAtMost, int framesPerSecond) {
    // The end is checked once a second, so the remaining frames of that second still run. At 20
    // frames, each step is 0.05 s.
    for (int second = 0; second < secondsAtMost && !_outcome.defeated; ++second) {
        if (player)
            player(*_bot);
        for (int frame = 0; frame < framesPerSecond; ++frame)
            director().step(1.f / static_cast<float>(framesPerSecond));
    }
    _outcome.seconds = _bot->getModel().getTime();
    return _outcome;
}

} // namespace support
