/*
 * Fills one scroll list with friends, blocked players or search results, rebuilding the rows from
 * player ids whenever the view changes. Taps and model notifications lead to showList() for the
 * two stored lists and to onGotSearchResult() for an answer. While _searchMode is set, a change to
 * the stored lists does not replace the results; otherwise _tab tells which list to redraw. The
 * social import is a chain of observers: login, profile, link, friends, then the request that adds
 * them.
 */
#include "windows/friends/WindowFriends.h"

#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "app/client/transport/RequestManager.h"
#include "core/runtime/BuildSettings.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Formatters.h"
#include "model/DataStorage.h"
#include "model/player/AccountMessages.h"
#include "model/player/PlayerName.h"
#include "services/ServiceLocator.h"
#include "services/social/ISocialService.h"
#include "services/social/ShareDialog.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/layout/Macros.h"
#include "toolkit/layout/xmlLoader.h"
#include "windows/common/CallbackWords.h"
#include "windows/common/Parts.h"
#include "windows/friends/WindowFriendItem.h"

namespace {

constexpr float kListWidth = 1920;
constexpr float kRoomBelowList = 200;

ISocialService& social() {
    return *ServiceLocator::shared().getSocialService();
}

void shareInvitation() {
    const std::string& text = zr::DataStorage::shared().get<zr::DataLocale>("invite_text")->value;
    ShareDialog::openDialog(fillInText(text, BuildSettings::shared().storePage));
}

} // namespace

bool WindowFriends::init() {
    if (!LayerExt::init())
        return false;
    _subscriptions.add(MODEL().observerSearchProfiles, this, &WindowFriends::onGotSearchResult);
    _subscriptions.add(MODEL().observerFriendsListChanged, this, &WindowFriends::onFriendListChanged);
    _subscriptions.add(MODEL().observerFriendsChanged, this, &WindowFriends::onFriendListChanged);
    listenToSocialService();
    xmlLoader::macros::set("user_id", toStr(USER()->id));
    return true;
}

void WindowFriends::onLoaded() {
    NodeExt::onLoaded();
    // Both pointers must be set before showFriendsList() below, which fills the list and clears
    // the field.
    _list = &partNamed<engine::ScrollView>(this, "scroll");
    _field = &partNamed<engine::TextField>(this, "search_text_field");
    _field->setMaxLength(zr::kLongestName);
    _field->setCursorEnabled(true);
    // Ending the input starts the search, just as the "search" callback does.
    _field->setChangeCallback([this](engine::TextField::Change change) {
        if (change == engine::TextField::Change::Detached)
            search();
        else if (change == engine::TextField::Change::KeyboardWillHide)
            _field->detachKeyboard();
    });
    showFriendsList();
    // The || binds tighter than ?:, so either an existing login or the user's flag is enough to
    // hide the button.
    runEvent(social().isLogged() || USER()->dont_use_facebook_login_button ? "hide_facebook" : "show_facebook");
}

NodeExt::Callback WindowFriends::get_callback_by_description(const std::string& description) {
    using Window = WindowFriends;
    // The lambdas capture nothing and get the window as an argument, so one static table can serve
    // any instance.
    static constexpr CallbackWord<Window> kWords[] = {
        {"search", [](Window& window) { window.search(); }},
        {"back", [](Window& window) { window.leaveSearch(); }},
        {"open_keyboard", [](Window& window) { window._field->attachKeyboard(); }},
        {"show_friends", [](Window& window) { window.showFriendsList(); }},
        {"show_blocked", [](Window& window) { window.showBlockedList(); }},
        {"invite", [](Window&) { shareInvitation(); }},
        {"facebook_login", [](Window&) { social().logIn(); }},
    };
    // An empty result means that the word is not in the table, and the description goes on to the
    // base class.
    const Callback own = callbackFor(kWords, *this, description);
    return own ? own : LayerExt::get_callback_by_description(description);
}

void WindowFriends::showFriendsList() {
    showList("friends", USER()->system_friends->friends->list, true);
}

void WindowFriends::showBlockedList() {
    showList("blocked", USER()->system_friends->friends->blocked, false);
}

// Emptiness is judged by _rows and not by ids, because ids of 0 get no row: a list holding just 0
// still shows the "no friends" item.
void WindowFriends::showList(const std::string& tab, const std::vector<int>& ids, bool wantsEmptyItem) {
    showBackButton(false);
    showTab(tab);
    buildProfiles(ids);
    if (_rows.empty() && wantsEmptyItem)
        _list->addChild(xml::windowsFriends::load_item_no_friends());
    _field->setString("");
}

void WindowFriends::showTab(const std::string& tab) {
    runEvent("tab_" + tab);
    // Kept so that onFriendListChanged() can redraw the list that is on view.
    _tab = tab;
}

void WindowFriends::showBackButton(bool shown) {
    partNamed(this, "button_ok").setVisible(!shown);
    partNamed(this, "button_back").setVisible(shown);
}

void WindowFriends::buildProfiles(const std::vector<int>& ids) {
    // The rows belong to the list and _rows merely points at them, so both are emptied together;
    // pointers left here would dangle once the list drops its children.
    _rows.clear();
    _list->removeAllChildren();
    for (const int id : ids) {
        // An id of 0 is skipped, so ids 7, 0 and 9 make two rows.
        if (id == 0)
            continue;
        const auto row = xmlLoader::load_node<WindowFriendItem>(xml::windowsFriends::ITEM_FRIEND);
        row->setProfile(id);
        _rows.push_back(row.get());
        _list->addChild(row);
    }
    arrange();
}

void WindowFriends::arrange() {
    // The sum starts with the spare room: no children give a height of 200, and two rows of 150
    // give 500.
    float height = kRoomBelowList;
    for (const auto& child : _list->getChildren())
        height += child->getContentSize().height;
    _list->setInnerSize({kListWidth, height});
    // A shorter list may end above what was in view.
    _list->scrollToPercent({}, 0);
}

void WindowFriends::onFriendListChanged() {
    // The spinner goes before the search check, since the wait is over even when the list itself
    // is left alone.
    hideSpinner();
    if (_searchMode)
        return;
    if (_tab == "blocked")
        showBlockedList();
    else
        showFriendsList();
}

void WindowFriends::search() {
    const std::string text = _field->getString();
    // Empty text is not sent. If no request goes out, the window stays on its current list and
    // does not enter search mode.
    if (!text.empty() && BaseController::shared().requestSearchProfiles(text)) {
        _searchMode = true;
        showBackButton(true);
    }
    _field->detachKeyboard();
}

void WindowFriends::leaveSearch() {
    // Cleared so that later changes to the stored lists are drawn again.
    _searchMode = false;
    showFriendsList();
}

void WindowFriends::onGotSearchResult(zr::ResponseSearchProfiles* answer) {
    // Results appear under the friends tab, while the back button shown by search() stays and
    // leads back to the friends.
    showTab("friends");
    std::vector<int> ids;
    for (const auto& [id, profile] : answer->profiles)
        ids.push_back(id);
    buildProfiles(ids);
    if (_rows.empty())
        _list->addChild(xml::windowsFriends::load_item_no_results());
    for (WindowFriendItem* row : _rows)
        row->showAsSearchResult();
    // buildProfiles() has already arranged the list, but since then the rows have switched to
    // their search look or the "no results" item was added, so the height is summed again.
    arrange();
}

void WindowFriends::listenToSocialService() {
    _subscriptions.add(MODEL().observerLinkSocial, this, &WindowFriends::onGotLinkFacebookResult);
    _subscriptions.add(social().observerLogInSuccess, this, &WindowFriends::onFacebookLogInSuccess);
    _subscriptions.add(social().observerLogInCanceled, this, &WindowFriends::onFacebookLogInFailed);
    _subscriptions.add(social().observerLogInError, this, &WindowFriends::onFacebookLogInFailed);
    _subscriptions.add(social().observerInfoFailed, this, &WindowFriends::hideSpinner);
    _subscriptions.add(social().observerProfile, this, &WindowFriends::onFacebookGotInfo);
    _subscriptions.add(social().observerFriends, this, &WindowFriends::onFacebookFriends);
}

void WindowFriends::onFacebookLogInSuccess() {
    runEvent("hide_facebook");
    // The spinner stays up through the rest of the chain. A changed friends list, failed profile
    // info or an import that sends nothing takes it down.
    showSpinner();
}

void WindowFriends::onFacebookGotInfo(const SocialProfileInfo& info) {
    // Without an id there is nothing to link, and an id already in the profile needs no link, so
    // both cases go straight on to the friends.
    if (info.id.empty() || info.id == USER()->profile->facebook_id)
        onGotLinkFacebookResult(true);
    else
        BaseController::shared().requestLinkFacebook(info.id);
}

// The result is ignored: friends are requested even when the link was refused.
void WindowFriends::onGotLinkFacebookResult(bool) {
    social().requestFriends();
}

void WindowFriends::onFacebookFriends(const std::vector<SocialProfileInfo>& friends) {
    std::vector<std::string> ids;
    ids.reserve(friends.size());
    for (const SocialProfileInfo& each : friends)
        ids.push_back(each.id);
    BaseController::shared().requestAddFriendsByFacebook(ids);
    // When nothing was sent, no answer will end the wait.
    if (!BaseController::shared().getRequestManager().hasRequest())
        hideSpinner();
}
