/*
 * Opens the windows and dialogs of the game on the running scene. Plain windows are loaded and
 * pushed as they are; those that need data are reached through a role interface and filled before
 * they are pushed. The shop, messages and critical errors are found by node name, so a scene holds
 * one of each. Messages and errors share a helper that gives no dialog when one is already up.
 */
#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "app/client/Screens.h"
#include "app/client/WindowRoles.h"
#include "app/client/controller/Clicks.h"
#include "core/device/AppHelper.h"
#include "core/device/UserData.h"
#include "services/analytics/Analytics.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/layout/xmlLoader.h"
#include "toolkit/nodes/LayerExt.h"

#include <algorithm>

namespace {

/// Loads the layout, lets `prepare` hand its root what it shows, and pushes it.
template <class Role, class Prepare>
void openAs(const std::string& layout, Prepare prepare) {
    // A layout that fails to load, or whose root does not implement the role, is dropped without
    // being shown.
    const auto window = xmlLoader::load_node(layout);
    if (auto* role = dynamic_cast<Role*>(window.get())) {
        prepare(*role);
        pushWindow(window);
    }
}

IShopWindow* findOrOpenShop() {
    constexpr const char* kShopName = "shop_layer";
    // A shop already on the scene is used again, so a second call scrolls it instead of stacking
    // another on top.
    if (!findOnRunningScene(kShopName)) {
        if (const auto shop = xml::windowsShop::load_layer()) {
            shop->setName(kShopName);
            pushWindow(shop);
        }
    }
    // Looked up again after the push, which gives null both when the layout failed to load and
    // when the root is no shop window.
    return dynamic_cast<IShopWindow*>(findOnRunningScene(kShopName));
}

bool isVideoDue(zr::UserTimers timer) {
    return USER()->get_left_time_to_rewarded_video(timer, CURRENT_TIME()) <= 0;
}

/// A dialog that the back key does not close, and of which a scene shows only one. Null when it shows one already.
IntrusivePtr<LayerExt> showSingleDialog(const std::string& name, const std::string& layout, const std::string& text) {
    // The check is by name, so a message and a critical error can be up together, but not two
    // messages.
    if (findOnRunningScene(name))
        return nullptr;
    // Set before the load, so that the layout finds the text when it is read.
    xmlLoader::macros::set("message", text);
    auto dialog = xmlLoader::load_node<LayerExt>(layout);
    if (dialog) {
        dialog->setDispatchKeyBack(false);
        dialog->setName(name);
        pushWindow(dialog);
    }
    return dialog;
}

} // namespace

void BaseController::openWindowShop(const std::string& placement, int tab) {
    IShopWindow* shop = findOrOpenShop();
    if (!shop)
        return;
    // A tab asked for by the caller wins. The main tab leads to a free video that is due, the one
    // for a chest before the one for gems.
    if (tab != kShopMain)
        shop->scrollToResource(tab);
    else if (isVideoDue(zr::UserTimers::reward_video_chest))
        shop->scrollToItem("chest_free_ads");
    else if (isVideoDue(zr::UserTimers::reward_video_gems))
        shop->scrollToItem("video");
    // Counted even when the shop was open already, since the player asked for it again.
    Analytics::premium_shop_click(placement, UserData::shared().getSessionNumber());
}

void BaseController::openWindowShopWithScrollToItem(const std::string& placement, const std::string& item) {
    IShopWindow* shop = findOrOpenShop();
    if (!shop)
        return;
    shop->scrollToItem(item);
    Analytics::premium_shop_click(placement, UserData::shared().getSessionNumber());
    // The video starts by itself only when its waiting time is over; until then the shop merely
    // scrolls to it.
    if (item == "video" && isVideoDue(zr::UserTimers::reward_video_gems))
        shop->playAdsVideo("shop_gems");
}

void BaseController::openWindowHeroRoom() {
    pushWindow(xml::windowsHeroroom::load_layer());
}

void BaseController::openWindowAbilities() {
    pushWindow(xml::windowsAbilities::load_layer());
}

void BaseController::openWindowAchievements() {
    pushWindow(xml::windowsAchievements::load_layer());
}

void BaseController::openWindowTechnologies() {
    pushWindow(xml::windowsTechnologies::load_layer());
}

void BaseController::openWindowSettings() {
    pushWindow(xml::windowsSettings::load_layer());
}

void BaseController::openWindowRateUs() {
    pushWindow(xml::windowsRateus::load_layer());
}

void BaseController::openWindowFriends() {
    // A waiting invitation takes the place of the friends list; an id of 0 means there is none.
    if (const int inviterId = _model->getFriendlyBattleRequestId(); inviterId > 0)
        showDialogAcceptFriendlyBattle(inviterId);
    else
        pushWindow(xml::windowsFriends::load_layer());
}

void BaseController::openWindowOpenChest(const zr::DataChest* chest, const zr::Rewards& rewards) {
    // Capturing by reference works because `openAs` calls the lambda before it returns.
    openAs<IChestWindow>(xml::windowsChestOpen::LAYER,
                         [&](IChestWindow& window) { window.setRewards(chest, rewards); });
}

void BaseController::showDialogAcceptFriendlyBattle(int inviterId) {
    openAs<IInvitationDialog>(xml::windowsFriends::DIALOG_ACCEPT_BATTLE,
                              [&](IInvitationDialog& dialog) { dialog.set(inviterId); });
}

void BaseController::showDialogChangePlayerName() {
    pushWindow(xml::windowsSettings::load_dialog_change_player_name());
}

void BaseController::showDialogResetUnitSkills(const zr::DataUnit* unit) {
    const auto& skills = USER()->system_cards->units.at(unit->name)->skills;
    // One skill above level 0 is enough to offer the reset; with none there is nothing to give
    // back.
    if (std::ranges::any_of(skills, [](const auto& skill) { return skill->level > 0; }))
        openAs<IResetSkillsDialog>(xml::windowsHeroroom::DIALOG_RESET_SKILLS,
                                   [&](IResetSkillsDialog& dialog) { dialog.set(unit); });
    else
        showMessage("unit_skills_not_upgraded");
}

void BaseController::showDialogVideoAdsReward(int amount) {
    xmlLoader::macros::set("amount", toStr(amount));
    pushWindow(xml::windowsShop::load_dialog_video_reward());
}

void BaseController::showMessage(const std::string& text, const std::string& buttonText, std::function<void()> action) {
    // Changes only the label: the node keeps the name "button_ok", which is what the click below
    // is tied to.
    xmlLoader::macros::set("button_text", buttonText.empty() ? "button_ok" : buttonText);
    const auto dialog = showSingleDialog("message_dialog", xml::std::MESSAGE_DIALOG, text);
    // When a message is already up, the new text and its action are both dropped, so `action` is
    // not certain to run.
    if (dialog && action)
        onClick(*dialog, "button_ok", std::move(action));
}

void BaseController::onCriticalError(const std::string& text) {
    // Reporting and notifying happen on each call, even if the dialog is already showing.
    AppHelper::reportFailure(text);
    _model->observerError.notify();
    // Many of the rules refuse without a word.
    showSingleDialog("critical_error", xml::std::CRITICAL_ERROR, text.empty() ? "server_refused" : text);
}

void BaseController::onLostConnection() {
    // `requestFinishBattle` clears the flag, so a connection lost while the result is awaited is
    // shown.
    if (!_ignoreWebServerDisconnect)
        onCriticalError("server_are_not_availabled");
}
