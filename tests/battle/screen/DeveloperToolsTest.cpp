/*
 * Drives the cheat panel by its command words and the unit viewer by its buttons. A word is looked
 * up on the widget as a callback and called directly; its effect is then read from the user's
 * model, the reward observers or the captured log. The viewer tests run the editor scene on an
 * empty level, swap the unit on its stage and follow that unit's position, clip and health.
 */
#include "core/device/AppHelper.h"
#include "core/runtime/Md5.h"
#include "engine/widgets/TextField.h"
#include "model/rewards/RewardKinds.h"
#include "scenes/battle/components/ComponentAnimationController.h"
#include "scenes/battle/developer/CheatWidget.h"
#include "scenes/battle/developer/EditorScene.h"
#include "scenes/battle/developer/EditorUnits.h"
#include "support/base/CapturedLog.h"
#include "support/battle/BattleSceneTest.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/widgets/SpineNode.h"

namespace {

class CheatPanel : public support::BattleSceneTest {
protected:
    // The right to cheat is granted before the panel is loaded. Tests take it away afterwards, so
    // a refusal has to come from a check made at the tap or the press.
    CheatPanel() {
        user().allow_cheats = true;
        scene().addChild(xml::scenesTitle::load_cheats());
    }

    // Calls the word's callback with a null sender instead of tapping, so a word can be tried
    // while the panel's buttons are hidden.
    static void press(const std::string& word) {
        find<CheatWidget>("cheats").get_callback_by_description(word)(nullptr);
    }
};

TEST_F(CheatPanel, OpensOnlyWithTheRightAndSendsWhatItsWordsSay) {
    user().allow_cheats = false;
    tap(find("button_cheats"));
    EXPECT_EQ(countShown("buttons"), 0);
    user().allow_cheats = true;
    tap(find("button_cheats"));
    EXPECT_EQ(countShown("buttons"), 1);

    const int gold = balance(zr::Resource::gold);
    press("add_resource:gold,count:500");
    EXPECT_EQ(balance(zr::Resource::gold), gold + 500);
    const auto mines = [] { return user().system_abilities->find_model(record<zr::DataAbility>("ability_mine")); };
    press("add_ability:ability_mine,count:5");
    // Only a lower bound, because the stock before the press is not read.
    EXPECT_GE(mines()->storage_count, 5);
    press("remove_abilities");
    EXPECT_EQ(mines()->storage_count, 0);
}

TEST_F(CheatPanel, SwitchesAccountOnlyWithTheSaltAndTheRight) {
    find<engine::TextField>("user_id_textfield").setString(" 42");
    // Each of the two presses lacks one condition: the first has the right but no salt, the second
    // the salt but no right. The id must still be 1 after both.
    unsetenv(CheatWidget::kSaltVariable);
    press("switch_to_id");
    setenv(CheatWidget::kSaltVariable, "pepper", 1);
    user().allow_cheats = false;
    press("switch_to_id");
    EXPECT_EQ(AppHelper::getUserId(), 1);

    user().allow_cheats = true;
    press("switch_to_id");
    EXPECT_EQ(AppHelper::getUserId(), 42);
    // The id is read as a number, but the key is hashed from the text as typed: " 42" gives the id
    // 42, while the space stays in the hashed " 42pepper".
    EXPECT_EQ(AppHelper::getAuthKey(), md5(" 42pepper"));
}

TEST_F(CheatPanel, RefusedSimulationDoesNotTakeTheNextRealReward) {
    user().allow_cheats = false;
    press("match_rewards:3");
    // Observers are keyed by address, here the widget's own. An entry left behind by the refused
    // press would receive the rewards of the next real match.
    EXPECT_FALSE(MODEL().observerRewards.contains(&find<CheatWidget>("cheats")));
}

TEST_F(CheatPanel, SimulatedMatchesListTheirChestsByNameAndLeaveTheSlotsEmpty) {
    // The map sorts by name, and the expected text is built in that order, so the log has to list
    // the chests alphabetically too.
    std::map<std::string, int> chests;
    MODEL().observerRewards.add(this, [&](const zr::Rewards& rewards) {
        for (const auto& reward : rewards) {
            if (const auto* chest = dynamic_cast<const zr::DataRewardChest*>(reward.get()))
                ++chests[chest->get_non_random_chest()->name];
        }
    });
    const support::CapturedLog log;
    press("match_rewards:10");
    // The observer writes to a local map, so it has to go before the test returns.
    MODEL().observerRewards.remove(this);

    ASSERT_FALSE(chests.empty());
    std::string shown = "Cheat Results: Got chests:";
    for (const auto& [name, count] : chests)
        shown += "\n" + name + ": " + toStr(count);
    // The closing line break pins the last count: without it an expected "1" would also match a
    // logged "12".
    EXPECT_THAT(log.text(), testing::HasSubstr(shown + "\n"));
    EXPECT_TRUE(std::ranges::none_of(user().system_chests->slots, [](const auto& slot) { return slot->has_chest(); }));
}

TEST_F(CheatPanel, LogGoesOnlyWithAMessage) {
    press("send_logs_show_dialog");
    auto& dialog = find<CheatWidget>("cheats_send_logs");
    const auto send = dialog.get_callback_by_description("send_logs");
    const support::CapturedLog log;
    send(nullptr);
    pass(0.5f);
    EXPECT_THAT(log.text(), testing::HasSubstr("Please enter a message: \n"));
    EXPECT_EQ(countShown("cheats_send_logs"), 1);

    find<engine::TextField>("message").setString("stuck");
    send(nullptr);
    pass(0.5f);
    EXPECT_EQ(countShown("cheats_send_logs"), 0);
}

using UnitViewer = support::BattleSceneTest;

TEST_F(UnitViewer, PutsEveryUnitThroughEveryState) {
    writeLevel(0, kEmptyLevel);
    run(engine::make<EditorScene>());
    auto& viewer = find<EditorUnits>("editor_units");
    tap(Vec2(1200, 540));
    tap(find("button_move"));
    EXPECT_TRUE(stepUntil([&] { return viewer.getUnit()->getPosition().distance({240, 0}) < 5; }));

    // The names come from the data storage, so a new unit record joins the loop by itself.
    for (const auto& [name, record] : zr::DataStorage::shared().units) {
        SCOPED_TRACE(name);
        viewer.setUnit(name);
        for (const char* button : {"button_move", "button_idle", "button_attack", "button_death"}) {
            tap(find(button));
            pass(0.5f);
        }
    }
}

TEST_F(UnitViewer, ItsButtonsChangeThePictureInAnyOrder) {
    writeLevel(0, kEmptyLevel);
    run(engine::make<EditorScene>());
    auto& viewer = find<EditorUnits>("editor_units");
    viewer.setUnit("soldier_gunner");
    const auto shownClip = [&] {
        return viewer.getUnit()->getComponentAnimation()->getCurrentSkinNode()->getCurrentAnimationName();
    };
    // Death comes before each other state, so a clip that sticks after dying shows up whichever
    // button follows.
    const std::pair<const char*, const char*> presses[] = {
        {"button_death", "death"}, {"button_idle", "idle"},   {"button_death", "death"},
        {"button_move", "move"},   {"button_death", "death"}, {"button_attack", "attack"},
    };
    for (const auto& [button, clip] : presses) {
        SCOPED_TRACE(button);
        tap(find(button));
        pass(0.5f);
        EXPECT_THAT(shownClip(), testing::HasSubstr(clip));
    }
}

TEST_F(UnitViewer, ShowsOneFreshUnitAtHalfHealthThatTheTouchReroutesOnlyWhileItWalks) {
    writeLevel(0, kEmptyLevel);
    run(engine::make<EditorScene>());
    auto& viewer = find<EditorUnits>("editor_units");
    const Vec2 stage = viewer.getStage()->getPosition();
    viewer.setUnit("soldier_gunner");
    // Holding the first unit keeps it alive after it is replaced. Otherwise its address could be
    // used again for the second, and its parent could not be asked for.
    const IntrusivePtr<Unit> first = viewer.getUnit();
    viewer.setUnit("soldier_gunner");
    Unit& shown = *viewer.getUnit();
    EXPECT_NE(&shown, first.get());
    EXPECT_EQ(first->getParent(), nullptr);
    const ComponentHealth& health = *shown.getComponentHealth();
    EXPECT_FLOAT_EQ(health.getCurrentHealth(), health.getDefaultHealth() / 2);

    tap(stage + Vec2(300, 0));
    pass(0.5f);
    EXPECT_EQ(shown.getPosition(), Vec2());
    tap(find("button_move"));
    pass(0.3f);
    // The unit's position is relative to the stage, so a tap 200 below the stage has to bring it
    // to (0, -200).
    tap(stage + Vec2(0, -200));
    EXPECT_TRUE(stepUntil([&] { return shown.getPosition().distance({0, -200}) < 5; }));

    // Replaces the unit that the references above point to; they are not used from here on.
    viewer.setUnit("turret_gun");
    tap(stage + Vec2(300, 0));
    tap(find("button_move"));
    pass(0.5f);
    EXPECT_EQ(viewer.getUnit()->getPosition(), Vec2());
}

} // namespace
