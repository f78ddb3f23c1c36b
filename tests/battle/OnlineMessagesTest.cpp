/*
 * Feeds one online client hand-made messages and connection events and checks how it orders
 * commands, corrects its state and survives outages. No relay runs: join() builds a fresh model,
 * room and view, and the tests notify the room's observers as the network would. What was applied
 * is read from the model, mostly from the player's energy. Handshake names say who speaks to whom,
 * so "normal_to_lost" carries the state from a running client to one that was away.
 */
#include "app/client/realtime/RealTimeLogic.h"
#include "base/Format.h"
#include "scenes/battle/components/ComponentAttack.h"
#include "scenes/battle/controllers/BattleControllerOnline.h"
#include "scenes/battle/controllers/StateTable.h"
#include "scenes/battle/viewes/Camp.h"
#include "support/battle/BattleTest.h"
#include "toolkit/nodes/LayerExt.h"

namespace {

using zr::PhotonEvent;

/// One client without a relay: the test plays the room.
class OnlineMessagesTest : public support::BattleTest {
protected:
    // Each call replaces the model, the room and the view, so references taken from an earlier
    // battle must not be used afterwards.
    void join(bool master) {
        writeLevel(1, kCampsLevel);
        state = std::make_shared<BattleModel>();
        room = std::make_shared<zr::RealTimeLogic>("app", "1", 1, 1, -1);
        stage = &showBattle(std::make_shared<BattleControllerOnline>(state, room), configure(1, master));
    }

    void receive(int code, const std::string& text) { room->observerCustomEvent.notify(code, text); }

    /// The energy gained shows which of these were applied.
    static std::string gift(int number, int energy) {
        return engine::format(R"(<CommandGenerateEnergy command_id="%d" side="player" count="%d"/>)", number, energy);
    }
    // The player starts this level with 1000 energy.
    int gained() const { return state->getEnergy(Side::player) - 1000; }

    // Plays an opponent that has lost the connection and asks this client to bring it up to date.
    void receiveRequest() {
        receive(PhotonEvent::LOST_CONNECTION, R"(<CommandLostConnection handshake_type="lost_to_normal"/>)");
    }
    // The content goes inside the command, which lets a test send along unit states or missed
    // commands.
    void receiveForceSync(const char* direction, const std::string& content = {}) {
        receive(PhotonEvent::LOST_CONNECTION,
                engine::format(R"(<CommandForceSync handshake_type="%s">%s</CommandForceSync>)", direction,
                               content.c_str()));
    }

    std::size_t countDialogs() const {
        return std::ranges::count_if(stage->getChildren(),
                                     [](const auto& child) { return findNodeWithName(child.get(), "button_ok"); });
    }

    std::shared_ptr<BattleModel> state;
    std::shared_ptr<zr::RealTimeLogic> room;
    support::BareBattleView* stage = nullptr;
};

TEST_F(OnlineMessagesTest, CommandsApplyOnceAndInOrderAndEarlyOnesWaitForAForceSync) {
    join(false);
    // Commands 1 and 2 apply at once, 4 and 6 come too early, the second 2 is ignored, and 3 fits:
    // 1 + 2 + 4 = 7. Command 4 stays waiting although its gap has closed.
    for (const auto& [number, energy] : {std::pair(1, 1), {2, 2}, {4, 8}, {6, 32}, {2, 2}, {3, 4}})
        receive(PhotonEvent::GAMEPLAY, gift(number, energy));
    EXPECT_EQ(gained(), 7);

    // The sync lets the waiting command 4 through: 7 + 8 = 15. Command 6 is still behind a gap and
    // does not outlive the sync, so with 5 the sum becomes 31 and not 63, even after another sync.
    receiveForceSync("lost_to_normal");
    EXPECT_EQ(gained(), 15);
    receive(PhotonEvent::GAMEPLAY, gift(5, 16));
    receiveForceSync("lost_to_normal");
    EXPECT_EQ(gained(), 31);
}

TEST_F(OnlineMessagesTest, RubbishNeitherEndsTheBattleNorStopsTheCommandsAfterIt) {
    join(true);
    for (const int code :
         {PhotonEvent::GAMEPLAY, PhotonEvent::LOST_CONNECTION, PhotonEvent::CONFIG, PhotonEvent::MAX}) {
        for (const char* text :
             {"", "<", "\xff\xfe", "<NoSuchClass/>", "<AreaConfiguration/>", R"(<RequestCheatAddChest chest="none"/>)"})
            receive(code, text);
    }
    // Well formed but impossible to carry out. They must still use up the numbers 1 and 2, or the
    // gift with number 3 would count as early and never be applied.
    receive(PhotonEvent::GAMEPLAY, R"(<CommandBuildUnit command_id="1" side="opponent" name="dragon"/>)");
    receive(PhotonEvent::GAMEPLAY, R"(<CommandSafeJump command_id="2" unit_id="20001" to_x="1e38" to_y="-1e38"/>)");
    receive(PhotonEvent::GAMEPLAY, gift(3, 5));
    EXPECT_EQ(gained(), 5);

    room->observerSyncEvent.notify({});
    pass(2);
    EXPECT_FALSE(state->_finished);
}

TEST_F(OnlineMessagesTest, TheStateTableCorrectsHealthsAndAllowsForWhatTheMasterHasNotCharged) {
    // The fixture's own battle plays the master and writes the table; the client that joins below
    // receives it and sees the sides swapped.
    start(kCampsLevel);
    model()._battleTimer.reset(42.5f);
    model().changeEnergy(Side::opponent, -60, false);
    setHealth(*model().getCamp(Side::player), 2995);
    setHealth(*model().getCamp(Side::opponent), 2800);
    Unit* camp = model().getCamp(Side::opponent);
    hero(Side::player).getComponentAttack()->setTarget({camp->getComponentTargetable(), camp});
    const realtime::Table table = writeStateTable(model());

    join(false);
    room->observerSyncEvent.notify(table);
    EXPECT_EQ(state->getTime(), 42.5f);
    // Both camps start at 3000. The small difference of 5 is taken over whole, but of the 200
    // missing on the other camp one table brings only half, which gives 2900.
    EXPECT_EQ(healthOf(*state->getCamp(Side::opponent)), 2995);
    EXPECT_EQ(healthOf(*state->getCamp(Side::player)), 2900);
    EXPECT_EQ(state->_heroes.at(Side::opponent).unit->getComponentAttack()->getTargetUnit(),
              state->getCamp(Side::player));
    EXPECT_EQ(state->getEnergy(Side::player), 940) << "the master charged more than this client";

    state->changeEnergy(Side::player, -100, false);
    room->observerSyncEvent.notify(table);
    // This client has charged 100 itself and the master has charged 60. The larger sum counts,
    // 1000 - 100 = 900, so a purchase the master has not seen yet is neither given back nor
    // charged twice.
    EXPECT_EQ(state->getEnergy(Side::player), 900);
}

TEST_F(OnlineMessagesTest, WhenTheRequestsCrossOnlyTheRoomsCreatorTakesOver) {
    for (const bool creator : {true, false}) {
        join(creator);
        const Unit& unit = *state->_heroes.at(Side::player).unit;
        // This client has been away itself and is waiting for a state when the other one's request
        // arrives.
        room->observerDisconnected.notify();
        room->observerJoinedRoom.notify();

        receiveRequest();
        receiveForceSync(
            "normal_to_lost",
            engine::format(R"(<units><pair key="%d"><value x="900" y="300" h="77"/></pair></units>)", unit.getID()));

        // The creator of the room answers as the master and leaves the state it is sent unused.
        // The other client takes it over, with the unit's new place and health.
        EXPECT_EQ(state->isMaster(), creator);
        EXPECT_EQ(unit.getPosition() == Vec2(900, 300), !creator);
        EXPECT_EQ(healthOf(unit) == 77, !creator);
    }
}

TEST_F(OnlineMessagesTest, TheBattleIsWonAfterThirtySecondsOfUnbrokenAbsence) {
    join(false);
    room->observerOpponentLeft.notify();
    // The client that remains becomes the master even though it joined as the other one.
    EXPECT_TRUE(state->isMaster());
    pass(20);
    // The opponent is back after 20 seconds, so the 40 seconds passed in all do not win the
    // battle. The second absence counts from zero: nothing at 29.5 seconds, victory by 30.5.
    receiveRequest();
    receive(PhotonEvent::RESTORE_CONNECTION, "");
    pass(20);
    room->observerOpponentLeft.notify();
    pass(29.5f);
    EXPECT_FALSE(state->_finished);
    pass(1);
    EXPECT_TRUE(state->_finished);
}

TEST_F(OnlineMessagesTest, AnOpponentThatCameBackWhileThisClientWasAwayIsNotCountedAbsent) {
    join(true);
    room->observerOpponentLeft.notify();
    room->observerDisconnected.notify();
    room->observerJoinedRoom.notify();
    // A state sent by the opponent proves that it is present, which cancels the absence noted
    // before this client's own outage. The sender is then the master.
    receiveForceSync("normal_to_lost");

    pass(31);

    EXPECT_FALSE(state->_finished);
    EXPECT_FALSE(state->isMaster());
}

TEST_F(OnlineMessagesTest, ALostLinkPausesTheBattleAndShowsOneDialogUntilItIsBack) {
    join(true);
    room->observerDisconnected.notify();
    // Arrives while the link counts as lost and must not be applied; gained() is still zero below.
    receive(PhotonEvent::GAMEPLAY, gift(1, 5));
    pass(24);
    EXPECT_EQ(countDialogs(), 0u);
    // The dialog is absent after 24 seconds and present after 26. The further failures must not
    // stack more of them.
    pass(2);
    for (int failure = 0; failure < 3; ++failure)
        room->observerDisconnected.notify();
    EXPECT_EQ(countDialogs(), 1u);
    EXPECT_EQ(state->getTime(), 0);
    EXPECT_EQ(gained(), 0);

    // Carries the same command again under its old number. It counts once, so the gain is 5 and
    // not 10.
    receiveForceSync("normal_to_lost", "<commands>" + gift(1, 5) + "</commands>");
    pass(2);
    EXPECT_EQ(countDialogs(), 0u);
    EXPECT_EQ(gained(), 5);
    EXPECT_GT(state->getTime(), 1);
}

TEST_F(OnlineMessagesTest, TheBackKeyOnTheLostLinkDialogGivesTheBattleUpAsItsButtonDoes) {
    join(true);
    // A disconnection while lost means that the rejoin has given up.
    room->observerDisconnected.notify();
    room->observerDisconnected.notify();
    ASSERT_EQ(countDialogs(), 1u);

    pressKey(engine::KeyCode::Back);
    // Gives a dialog that was closing the time to vanish before it is counted.
    pass(1);
    EXPECT_EQ(countDialogs(), 1u) << "closed, it would leave a battle without its link";
    EXPECT_THAT(sceneRequests, testing::ElementsAre("title"));

    tap(*findNodeWithName(stage, "button_ok"));
    // The button still works after the key and asks for the title scene a second time.
    EXPECT_THAT(sceneRequests, testing::ElementsAre("title", "title"));
}

} // namespace
