/*
 * Drives the abilities window with simulated touches and checks the result in the slots, the
 * balances and the labels. Each test starts with the window already open, the dynamite in the
 * first slot and the other two slots locked. Drags go from the centre of a picture to the centre
 * of a named node, and the slots are read after an exchange with the server, so a change shown on
 * the screen alone is not enough.
 */
#include "support/launch/GameTest.h"
#include "windows/abilities/AbilitiesLayer.h"

namespace {

using engine::TouchPhase;
using engine::Vec2;
using testing::ElementsAre;

class Abilities : public support::GameTest {
protected:
    void SetUp() override {
        start();
        press("bt_ammo");
    }

    // The lookup goes by type as well as by name, which yields the draggable picture.
    static engine::Node& tile(const std::string& ability) { return find<AbilityItemDragNode>(ability); }

    static void carry(const engine::Node& picture, const std::string& target) {
        drag(centerOf(picture), centerOf(waitFor(target)));
        settle();
    }

    /// As the server has them.
    static std::vector<std::string> slots() {
        // Adding a rating of zero changes no score, but it makes the client talk to the server
        // before the slots are read.
        cheat("<RequestCheatAddRating count='0'/>");
        std::vector<std::string> names;
        for (const auto& slot : user().system_abilities->slots)
            names.push_back(slot->is_locked() ? "locked" : slot->data->name);
        return names;
    }
};

TEST_F(Abilities, ABoughtAbilityIsDraggedIntoASlotAndOutAgain) {
    press("ability_mine/ability_mine");
    EXPECT_EQ(textOf("ribbon/caption"), "Mine");
    tap(waitFor("button_buy"));
    EXPECT_EQ(textOf("bought"), "x2");
    press("dialog_ability_info/window/button_close");
    EXPECT_EQ(balance(zr::Resource::gold), 70);

    // The place is noted first, because the picture has to be back there once its drag is over.
    const Vec2 home = centerOf(tile("ability_mine"));
    // A locked slot refuses the drop. The next carry, onto the open slot, replaces the dynamite.
    carry(tile("ability_mine"), "slot_1");
    EXPECT_THAT(slots(), ElementsAre("ability_dynamite", "locked", "locked"));
    carry(tile("ability_mine"), "slot_0");
    EXPECT_THAT(slots(), ElementsAre("ability_mine", "locked", "locked"));
    EXPECT_EQ(centerOf(tile("ability_mine")), home);
    EXPECT_EQ(textOf("slot_0/state_selected/count"), "x2");
    EXPECT_TRUE(isShown("ability_mine/selected_caption") && isShown("ability_mine/state_idle/back_empty"));

    // Dropping a slotted ability on a locked slot leaves it where it was, while dropping it on the
    // list empties its slot.
    carry(waitFor("slot_0/state_selected/drag"), "slot_2");
    EXPECT_EQ(slots().front(), "ability_mine");
    carry(waitFor("slot_0/state_selected/drag"), "items_layer/content/center/scroll");
    EXPECT_EQ(slots().front(), "empty");
    EXPECT_TRUE(isShown("slot_0/state_empty"));
}

TEST_F(Abilities, OnlyASpareChargeIsLiftedAndOnlyBeyondTwentyPoints) {
    // A lifted picture is moved from its tile to the scene itself, so its parent tells whether the
    // drag began. The cancelled touch must put it back, which lets one picture be tried twice.
    const auto lifts = [](const std::string& ability, float distance) {
        engine::Node& picture = tile(ability);
        const Vec2 from = centerOf(picture);
        touch(TouchPhase::Began, from);
        touch(TouchPhase::Moved, from + Vec2(0, distance));
        const bool lifted = picture.getParent() == &scene();
        touch(TouchPhase::Cancelled, from);
        EXPECT_EQ(centerOf(picture), from);
        return lifted;
    };
    // The count is changed behind the window's back, so observers have to be told.
    user().system_abilities->models.at("ability_turret")->storage_count = 0;
    MODEL().observerAbilityChanged.notify();

    EXPECT_FALSE(lifts("ability_mine", 20));
    EXPECT_TRUE(lifts("ability_mine", 21));
    EXPECT_FALSE(lifts("ability_turret", 100));
    // The dynamite already sits in the first slot.
    EXPECT_FALSE(lifts("ability_dynamite", 100));
}

TEST_F(Abilities, ClosingTheWindowCancelsADrag) {
    const Vec2 slot = centerOf(waitFor("slot_0"));
    touch(TouchPhase::Began, centerOf(tile("ability_mine")));
    touch(TouchPhase::Moved, slot);
    pressKey(engine::KeyCode::Back);
    settle();
    EXPECT_EQ(lookUp("ability_mine"), nullptr);
    // The finger is released over the slot after the window has gone, and must not fill it.
    touch(TouchPhase::Ended, slot);
    EXPECT_EQ(slots().front(), "ability_dynamite");
}

TEST_F(Abilities, ARefusedPurchaseIsNotCelebratedLater) {
    press("ability_mine/button_info");
    find<Button>("button_buy").simulateClick();
    // With the first label removed, one found at the end could come only from the refused
    // purchase.
    find("bought").removeFromParent();
    find<Button>("button_buy").simulateClick(); // The first purchase is still under way.
    waitForRequests();
    EXPECT_EQ(textOf("dialog_ability_info/window/count"), "x2");
    EXPECT_EQ(lookUp("bought"), nullptr);
}

TEST_F(Abilities, SlotsOpenForGemsOrForTheVideoThatTheDialogAskedFor) {
    press("slot_2/state_locked");
    EXPECT_FALSE(isShown("button_video"));
    press("button_gems");
    EXPECT_EQ(balance(zr::Resource::gems), 47);
    EXPECT_FALSE(isShown("dialog_unlock_slot"));

    // Closing without a finish earns nothing: the dialog comes back and the second slot stays
    // locked. With the finish reported before the close, the slot opens.
    phone.script.rewardedVideoEnding = {"rewardedVideoClosed"};
    press("slot_1/state_locked");
    press("button_video");
    ASSERT_TRUE(stepUntil([] { return waitFor("dialog_unlock_slot").isRunning(); }));
    EXPECT_THAT(slots(), ElementsAre("ability_dynamite", "locked", "empty"));

    phone.script.rewardedVideoEnding = {"rewardedVideoFinished", "rewardedVideoClosed"};
    press("button_video");
    ASSERT_TRUE(stepUntil([] { return !isShown("dialog_unlock_slot"); }));
    EXPECT_THAT(slots(), ElementsAre("ability_dynamite", "empty", "empty"));
    EXPECT_FALSE(isShown("spinner"));
}

} // namespace
