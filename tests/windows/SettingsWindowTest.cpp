/*
 * Checks the settings window and the rename dialog it opens: the music and sound switches, the
 * free and the paid change of name, and an answer that arrives after both windows are gone. The
 * constructor has already opened the window when a test body begins.
 */
#include "core/device/AppHelper.h"
#include "core/device/UserData.h"
#include "engine/widgets/TextField.h"
#include "support/launch/GameTest.h"

namespace {

class SettingsWindow : public support::GameTest {
protected:
    SettingsWindow() {
        start();
        press("bt_settings");
    }

    static void typeName(const std::string& name) {
        press("button_rename");
        // Typing appends to what the field holds, so the old name is cleared first.
        find<engine::TextField>("player_name").setString("");
        press("edit_name");
        type(name);
    }
};

TEST_F(SettingsWindow, ASwitchShowsItsStateAndStoresIt) {
    // A switch is named after its present state, so pressing music_on turns the music off.
    press("music_on");
    EXPECT_TRUE(isShown("music_off") && !isShown("music_on") && isShown("sound_on"));
    EXPECT_EQ(UserData::shared().get("me"), "no");
    press("sound_on");
    press("music_off");
    EXPECT_TRUE(AppHelper::isMusicEnabled());
    EXPECT_FALSE(AppHelper::isSoundEnabled());
}

TEST_F(SettingsWindow, TheFirstRenameIsFreeAndTheSecondCostsGems) {
    typeName("Ян");
    press("change_free");
    press("message_dialog/window/button_ok");
    EXPECT_TRUE(isShown("change_free")) << "too short a name leaves the dialog open";

    press("edit_name");
    // Joins the "Ян" still in the field. The result is cut to 20 characters, counted as letters
    // and not as bytes, which would be 37 in UTF-8.
    type("а Вторая, Повелительница");
    press("change_free");
    press("message_dialog/window/button_ok");
    EXPECT_FALSE(lookUp("dialog_change_player_name"));
    EXPECT_EQ(textOf("settings_layer/window/player_name"), "Яна Вторая, Повелите");

    const int gems = balance(zr::Resource::gems);
    typeName("Third");
    EXPECT_FALSE(isShown("change_free"));
    press("change_paid");
    EXPECT_EQ(balance(zr::Resource::gems), gems - zr::game_params().change_name_cost);
}

TEST_F(SettingsWindow, ItMayGoWhileARenameIsOnItsWay) {
    typeName("Hasty");
    controller().requestChangePlayerName("Hasty");
    // Both windows are removed before settle() lets the answer in, so the new name must reach the
    // profile without them.
    lookUp("dialog_change_player_name")->removeFromParent();
    lookUp("settings_layer")->removeFromParent();
    settle();
    EXPECT_EQ(user().profile->name, "Hasty");
}

} // namespace
