/*
 * Checks the automatic play that lets a script run the game without a player and report by exit
 * code. The fixture attaches the tutorial helper and turns automatic play on; perform() then wraps
 * actions in a step that carries them, and exitCode() tells whether the director has ended. Tests
 * that need units or slots call start() first, and the others show what happens with no battle
 * around.
 */
#include "Scripts.h"
#include "app/client/Model.h"
#include "scenes/battle/viewes/TurretSlotView.h"
#include "support/battle/BattleSceneTest.h"
#include "tutorial/autoplay/AutoActionHelper.h"

namespace {

using namespace support;

class AutoPlay : public BattleSceneTest {
public:
    AutoPlay() {
        TutorialHelper::shared().attach();
        AutoActionHelper::setActive(true);
    }
    // The helper and the flag are shared by the whole process and would carry over into the next
    // test.
    ~AutoPlay() override {
        TutorialHelper::shared().clear();
        AutoActionHelper::setActive(false);
    }

    static void perform(const std::string& actions) {
        play("<Sleep><auto_actions>" + actions + "</auto_actions></Sleep>");
    }
    // An empty result means the game is still running, which keeps it apart from an end with code
    // 0.
    static std::optional<int> exitCode() {
        return director().hasEnded() ? std::optional(director().getExitCode()) : std::nullopt;
    }
};

TEST_F(AutoPlay, DoesNothingInANormalGame) {
    // Undoes the constructor's switch. Neither a scripted exit nor an error may end the game now.
    AutoActionHelper::setActive(false);
    perform("<:ExitApp/>");
    MODEL().observerError.notify();
    EXPECT_EQ(exitCode(), std::nullopt);
}

TEST_F(AutoPlay, AnErrorEndsTheRunEvenBeforeAnyStep) {
    MODEL().observerError.notify();
    EXPECT_EQ(exitCode(), 1);
}

TEST_F(AutoPlay, AnExceptionInTheBattleEndsTheRun) {
    start();
    expectsException = true;
    screen().getController()->runGuarded([] { throw std::runtime_error("broken"); });
    EXPECT_EQ(exitCode(), 1);
}

TEST_F(AutoPlay, OutsideABattleItsStepsAreSkipped) {
    perform("<:BuildUnit data='turret_gun'/><:RecruiteUnit data='soldier_gunner'/><:FinishBattle/><:DoubleClick/>"
            "<:CreateAbilities data='ability_mine' count='1'/><:TouchDrag/><:ClickUnit name='camp' side='player'/>"
            "<:MoveSquad name='soldier_gunner' side='player'/><:ExitApp code='7'/>");
    // ExitApp stands last, so code 7 is reached only if every step before it was passed over
    // without stopping the run.
    pass(2);
    EXPECT_EQ(exitCode(), 7);
}

TEST_F(AutoPlay, BuildingWithNoFreeSlotEndsTheRunUnlessToldNotTo) {
    start();
    setEnergy(300);
    // The first turret is finished before the next is tried, so the refusals below come from the
    // occupied slot and not from work in progress.
    play("<WaitConstructionFinished unit_name='turret_gun'><auto_actions><:BuildUnit data='turret_gun'/></auto_actions>"
         "</WaitConstructionFinished>");
    EXPECT_TRUE(EngineTest::stepUntil([] { return !isWaiting(); }, 30));
    perform("<:BuildUnit data='turret_gun' exit_on_cannot_build='false'/>");
    EXPECT_EQ(exitCode(), std::nullopt);
    // The same order without the attribute ends the run, with 2 here, where an error gives 1.
    perform("<:BuildUnit data='turret_gun'/>");
    EXPECT_EQ(exitCode(), 2);
}

TEST_F(AutoPlay, RecruitingWhatNoBarracksOffersEndsTheRun) {
    start();
    perform("<:RecruiteUnit data='soldier_ubertank' exit_code='9'/>");
    EXPECT_EQ(exitCode(), 9);
}

TEST_F(AutoPlay, SeveralSquadsCountAsSelectedOnlyAfterOneGesture) {
    start();
    addSquad({900, 1000});
    addSquad({1200, 1000});
    play("<WaitUnitSelected units='soldier_gunner,soldier_gunner'/>");
    tapField({900, 1000});
    tapField({1200, 1000});
    // Each tap selects one squad, so two taps never have both selected at once and the wait goes
    // on.
    EXPECT_TRUE(isWaiting());

    // The double click lands midway between the squads at 900 and 1200 and takes both in one
    // gesture.
    play("<WaitUnitSelected units='soldier_gunner,soldier_gunner'>"
         "<auto_actions><:DoubleClick world_pos='1050x1000'/></auto_actions></WaitUnitSelected>");
    EngineTest::pass(1.5f);
    EXPECT_FALSE(isWaiting());
}

} // namespace
