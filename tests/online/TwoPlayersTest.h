#pragma once

#include "online/Partner.h"
#include "scenes/battle/BattleModel.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/viewes/Unit.h"
#include "support/launch/GameTest.h"
#include "support/realtime/FaultyLink.h"

#include <chrono>

namespace support {

/// Two real games, each in a process of its own, on the host's server and relay. Both run the body of the test, by the
/// wall clock, and `meet` keeps them in step. Each starts on the title scene, with a link that it can spoil.
class TwoPlayersTest : public GameTest {
public:
    using Vec2 = engine::Vec2;

    bool isHost() const { return partner.isHost(); }

    /// Throws when it has not come true within a minute.
    void playUntil(const std::string& what, const std::function<bool()>& condition);
    void play(float seconds);
    void playUntilScene(const std::string& name);
    void playUntilShown(const std::string& name);
    /// Plays on until the other is here too, and gives what it brought.
    std::string meet(const std::string& brought = {});

    /// Both press the fight button, the host first: it becomes the master and stands on the left.
    void findEachOther();
    /// Presses the fight button and declines any advice.
    void search();
    void playUntilInRoom();
    void playUntilBattle();

    static BattleController& battle();
    static BattleModel& model() { return battle().getModelMutable(); }
    static Unit& hero() { return *model()._heroes.at(Side::player).unit; }
    static int count(const std::string& unitName, Side side);
    /// Every unit's id, name and owner, in words that are the same for both players.
    std::string census() const;
    static void recruit(const std::string& unitName);
    static void build(const std::string& unitName);

    /// The host's hero razes the guest's camp; both then have the same units and opposite results.
    void expectTheHostToWin();
    /// Waits for the result window.
    void expectResult(bool won, const std::string& finishType);

    Partner partner;
    std::optional<FaultyLink> link;
    int partnerId = 0;

protected:
    void SetUp() override;
    void TearDown() override;

private:
    using Clock = std::chrono::steady_clock;

    void playFrame();

    Clock::time_point _lastFrame = Clock::now();
    std::optional<testing::ScopedTrace> _role;
};

} // namespace support
