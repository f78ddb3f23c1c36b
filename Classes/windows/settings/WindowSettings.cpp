/*
 * Shows the state of music and sound, the player's name, and fixed facts such as the user id and
 * the app version. The fixed facts are layout macros set in init, while what can change is written
 * by onChanged. That method runs after loading, after a switch is pressed and when the player's
 * name changes, and it reads everything afresh from AppHelper and the profile.
 */
#include "windows/settings/WindowSettings.h"

#include "app/client/Model.h"
#include "core/device/AppHelper.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/NameTable.h"
#include "engine/widgets/Text.h"
#include "model/DataStorage.h"
#include "toolkit/layout/Macros.h"
#include "windows/common/Parts.h"

namespace {

using Switch = void (*)();

// The names are the callback descriptions used in the layout. Each has its own function for on or
// off, so a press sets a definite state and pressing twice does no harm.
constexpr Named<Switch> kSwitches[] = {
    {"music_on", AppHelper::musicEnable},
    {"music_off", AppHelper::musicDisable},
    {"sound_on", AppHelper::soundEnable},
    {"sound_off", AppHelper::soundDisable},
};

} // namespace

bool WindowSettings::init() {
    if (!LayerExt::init())
        return false;
    _subscriptions.add(MODEL().observerPlayerNameChanged, this, &WindowSettings::onChanged);
    xmlLoader::macros::set("user_id", toStr(AppHelper::getUserId()));
    xmlLoader::macros::set("app_version", AppHelper::getAppVersion());
    return true;
}

void WindowSettings::onLoaded() {
    NodeExt::onLoaded();
    onChanged();
}

NodeExt::Callback WindowSettings::get_callback_by_description(const std::string& description) {
    if (const auto flip = valueNamed(kSwitches, description)) {
        // The function pointer is copied into the lambda. onChanged has to follow the call, since
        // it reads the new state back.
        return [this, flip = *flip](engine::RefCounted*) {
            flip();
            onChanged();
        };
    }
    if (description == "privacy_policy")
        return LayerExt::get_callback_by_description("openurl:" + zr::game_params().url_privacy_policy);
    if (description == "terms_of_use")
        return LayerExt::get_callback_by_description("openurl:" + zr::game_params().url_terms_of_use);
    return LayerExt::get_callback_by_description(description);
}

void WindowSettings::onChanged() {
    showSwitch("music", AppHelper::isMusicEnabled());
    showSwitch("sound", AppHelper::isSoundEnabled());
    if (auto* name = findNodeWithName<engine::Text>(this, "player_name"))
        name->setString(USER()->profile->name);
}

// Each switch is a pair of nodes, of which exactly one is visible: with music on, "music_on" shows
// and "music_off" is hidden.
void WindowSettings::showSwitch(const std::string& name, bool on) {
    partNamed(this, name + "_on").setVisible(on);
    partNamed(this, name + "_off").setVisible(!on);
}
