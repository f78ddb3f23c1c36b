/*
 * Lets the monkey loose on the whole game in three settings: the menus, battles and the tutorial.
 * A round is sixty moves, and it fails as soon as the critical error window shows or a failure is
 * observed. The menu and battle tests then look for a way back to the settings window, which shows
 * that the player was not trapped. `begin` has to come first, since it starts the game on which
 * the other helpers act.
 */
#include "abuse/Monkey.h"
#include "app/client/transport/RequestManager.h"
#include "core/device/AppHelper.h"
#include "core/runtime/Random.h"
#include "engine/widgets/Text.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/battle/controllers/BattleController.h"
#include "support/launch/GameTest.h"

namespace {

class RandomPlay : public support::GameTest {
protected:
    static constexpr int kMovesPerRound = 60;

    void begin(const support::GameOptions& options = {}) {
        // Fixed before `start`, so that the launch already draws from the seeded numbers.
        Random::fixSeed(abuse::seed());
        start(options);
        subscriptions.add(AppHelper::observerFailure, this, [](const std::string& reason) { ADD_FAILURE() << reason; });
    }

    /// The server's refusals are fatal to the client, so it must never send what will be refused.
    void playRound() {
        _monkey.liftFingers();
        for (int left = kMovesPerRound; left > 0 && !HasFailure(); --left) {
            _monkey.move();
            // An ASSERT leaves only this method, so the loops in the tests check `HasFailure`
            // themselves. The refused requests are printed beside the window's message to show
            // what caused it.
            ASSERT_FALSE(isShown("critical_error")) << textOf("critical_error/window/message") << " " << _refusals;
        }
        // A finger left down would disturb the taps and keys of `findTheWayHome`.
        _monkey.liftFingers();
    }

    void noteRefusals() {
        // The text of the request is kept at the moment of refusal, as the error window is looked
        // at only after the move.
        _subscriptions.add(MODEL().observerRefusal, this, [this] {
            if (const zr::Request* request = controller().getRequestManager().getRequest())
                _refusals += request->getSerializedString();
        });
    }

    /// By the means that a player has, but for the battle, which is declared lost. Then the title must take a tap.
    static void findTheWayHome() {
        for (int tries = 0; tries < 40 && !isShown("settings_layer"); ++tries) {
            // Once the result window is up, the battle is not ended again; the buttons below have
            // to lead out of it.
            if (auto* battle = dynamic_cast<BattleScene*>(&scene()); battle && !isShown("battle_result"))
                battle->getController()->requestBattleFinished(Side::player, "by_camp_destroyed");
            for (const char* way :
                 {"message_dialog/window/button_ok", "button_continue", "button_cancel", "bt_settings"}) {
                // Asked anew for each name, because the tap before may have closed or opened a
                // window.
                if (isShown(way) && lookUp(way)->isRunning())
                    tap(*lookUp(way));
            }
            settle();
            // Pressed only while the settings are not showing, as Back would close them again.
            if (!isShown("settings_layer"))
                pressKey(engine::KeyCode::Back);
        }
        ASSERT_TRUE(isShown("settings_layer")) << "stuck in " << controller().getCurrentSceneOrWindowName();
        pressKey(engine::KeyCode::Back);
        settle();
    }

    static void makeRich() {
        for (const std::string currency : {"gems", "gold", "gear_1", "gear_2", "gear_3"})
            cheat("<RequestCheatAddResource resource='" + currency + "' count='5000'/>");
        for (const std::string hero : {"hero_gregory", "hero_commander", "hero_elizabeth"})
            cheat("<RequestCheatUnitCardAdd data='" + hero + "' cards='60'/>");
        for (const std::string chest : {"wooden", "silver", "golden"})
            cheat("<RequestCheatAddChest chest='" + chest + "'/>");
        cheat("<RequestCheatAddAbility ability='ability_dynamite' count='50'/>");
        cheat("<RequestCheatAddRating count='2000'/>");
    }

private:
    abuse::Monkey _monkey;
    std::string _refusals;
    Subscriptions _subscriptions;
};

// The parameter chooses between a new player with nothing and one made rich by cheats, who can
// reach purchases and upgrades that the other cannot afford.
class RandomMenus : public RandomPlay, public testing::WithParamInterface<bool> {};

TEST_P(RandomMenus, NeverTrapThePlayer) {
    begin();
    noteRefusals();
    server.registerPlayer();
    if (GetParam())
        makeRich();
    const char* doors[] = {"heroroom",     "items",     "achievements", "technologies",
                           "open_friends", "open_shop", "settings"};
    for (int round = 0; round < abuse::scaled(8) && !HasFailure(); ++round) {
        // With seven doors the remainder runs from 0 to 7: round 1 opens "items", round 7 opens
        // nothing and plays from where the way home ended, and round 8 starts over with the first
        // door.
        if (const std::size_t door = round % (std::size(doors) + 1); door < std::size(doors))
            controller().get_callback_by_description(doors[door])(nullptr);
        playRound();
        findTheWayHome();
    }
}

INSTANTIATE_TEST_SUITE_P(Player, RandomMenus, testing::Bool(),
                         [](const auto& test) { return test.param ? "Rich" : "New"; });

TEST_F(RandomPlay, NeverBreaksABattle) {
    begin();
    noteRefusals();
    makeRich();
    for (int battle = 0; battle < abuse::scaled(1) && !HasFailure(); ++battle) {
        // With seed 1 the first battle gets area 1 and the next area 2, wrapping to 0 after 4.
        controller().runBotArea((abuse::seed() + battle) % 5);
        waitForScene("battle_scene");
        // Up to 300 moves in all. The battle may be over sooner, and the monkey then goes on with
        // whatever screen follows.
        for (int round = 0; round < 5; ++round)
            playRound();
        findTheWayHome();
    }
}

TEST_F(RandomPlay, NeverBreaksTheTutorial) {
    begin({.tutorialsComplete = false});
    noteRefusals();
    // No way home is sought between rounds, so each one continues where the last stopped in the
    // tutorial.
    for (int round = 0; round < abuse::scaled(4) && !HasFailure(); ++round)
        playRound();
}

} // namespace
