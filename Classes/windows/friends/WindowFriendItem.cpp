/*
 * Shows one user in a list of friends or search results, and sends the player's actions on that
 * user to the controller. setProfile gives the row its id; onGotProfile then shows either the
 * profile or a spinner, and requests a profile that is missing. Profile events run the same
 * method, so a row also follows later changes. Deleting takes two taps, and the buttons are all
 * looked up below the part "center".
 */
#include "windows/friends/WindowFriendItem.h"

#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "base/Format.h"
#include "core/runtime/Conversions.h"
#include "engine/widgets/Button.h"
#include "services/ServiceLocator.h"
#include "services/social/ISocialService.h"
#include "toolkit/resources/Localization.h"
#include "windows/common/CallbackWords.h"
#include "windows/common/Parts.h"

using zr::OnlineStatus;

bool WindowFriendItem::init() {
    _subscriptions.add(MODEL().observerProfiles, this, &WindowFriendItem::onGotProfile);
    scheduleUpdate();
    return Extended::init();
}

NodeExt::Callback WindowFriendItem::get_callback_by_description(const std::string& description) {
    using Row = WindowFriendItem;
    static constexpr CallbackWord<Row> kWords[] = {
        {"add_friend", [](Row& row) { row.addFriend(); }},
        {"delete", [](Row& row) { row.askToDelete(); }},
        {"delete_confirm", [](Row& row) { row.confirmDelete(); }},
        {"battle", [](Row& row) { BaseController::shared().requestFriendlyBattle(row._id); }},
        {"unblock_friend", [](Row& row) { BaseController::shared().requestUnblockFriend(row._id); }},
    };
    const Callback own = callbackFor(kWords, *this, description);
    return own ? own : NodeExt::get_callback_by_description(description);
}

void WindowFriendItem::setProfile(int id) {
    _id = id;
    onGotProfile();
}

void WindowFriendItem::showAsSearchResult() {
    const zr::SystemFriends& friends = *USER()->system_friends;
    // A blocked user cannot be added, so the button goes away; for a friend or the player's own id
    // it stays but is disabled. showProfile leaves the visibility set here alone, so a later
    // profile event does not undo it.
    button("button_add_friend").setVisible(!friends.has_blocked_user(_id));
    button("button_add_friend").setEnabled(!friends.has_friend(_id) && _id != USER()->id);
    button("button_delete").setEnabled(friends.has_friend(_id));
    button("button_battle").setVisible(false);
}

void WindowFriendItem::onGotProfile() {
    // Each row hears of every profile and looks up its own again.
    const zr::UserProfile* profile = MODEL().getProfile(_id);
    partAt(this, "spinner").setVisible(!profile);
    partAt(this, "center").setVisible(profile);
    if (profile)
        showProfile(*profile);
    else if (_id != 0)
        BaseController::shared().requestProfile(_id);
}

void WindowFriendItem::showProfile(const zr::UserProfile& profile) {
    engine::Node* center = &partAt(this, "center");
    const int area = zr::ModelUser::get_current_availabled_area_by_rating(profile.rating);
    setTextAt(center, "name", profile.name);
    setTextAt(center, "rating", toStr(profile.rating));
    // The area number is part of the text's key: area 3 reads "area_3_name".
    setTextAt(center, "area", Localization::shared().locale(engine::format("area_%d_name", area)));
    setTextAt(center, "win_count", toStr(profile.win_counter));
    // Every game that was not won counts as lost: 50 games with 30 wins show 20.
    setTextAt(center, "def_count", toStr(profile.game_counter - profile.win_counter));

    const OnlineStatus status = profile.online_status;
    partAt(center, "online").setVisible(status != OnlineStatus::offline);
    partAt(center, "offline").setVisible(status == OnlineStatus::offline);
    // At most one of the three status texts is visible, and a user in battle also gets the
    // "online" part.
    partAt(center, "status_text_battle").setVisible(status == OnlineStatus::in_battle);
    partAt(center, "status_text_offline").setVisible(status == OnlineStatus::offline);
    partAt(center, "status_text_online").setVisible(status == OnlineStatus::online);

    const zr::SystemFriends& friends = *USER()->system_friends;
    const bool blocked = friends.has_blocked_user(_id);
    button("button_battle").setEnabled(true);
    button("button_unblock").setVisible(blocked);
    // A blocked user gets the unblock button, and cannot be deleted until unblocked.
    button("button_delete").setEnabled(!blocked && friends.has_friend(_id));

    ISocialService& social = *ServiceLocator::shared().getSocialService();
    partAt(center, "facebook_icon").setVisible(social.isFriend(profile.facebook_id) && social.isLogged());
    sortByWins(profile.win_counter);
}

void WindowFriendItem::sortByWins(int wins) {
    constexpr int kOrderWithoutWins = 1'000'000;
    // Profile events reach every row, so an unchanged order returns early and spares the list a
    // new layout.
    if (getLocalZOrder() == kOrderWithoutWins - wins)
        return;
    // More wins give a lower order and so an earlier place: 300 wins give 999700, ahead of 250
    // wins with 999750.
    setLocalZOrder(kOrderWithoutWins - wins);
    if (auto* list = dynamic_cast<engine::Layout*>(getParent()))
        list->doLayout();
}

void WindowFriendItem::addFriend() {
    // If the request is not made, the button stays as it was and can be tapped again.
    if (!BaseController::shared().requestAddFriend(_id))
        return;
    auto& add = partAt<engine::Button>(this, "center/button_add_friend");
    add.title().setString(Localization::shared().locale("button_add_friend_disabled"));
    add.setEnabled(false);
}

void WindowFriendItem::askToDelete() {
    // The first tap only swaps the delete button for the confirm button; the request is sent by
    // confirmDelete.
    button("button_delete").setVisible(false);
    button("button_confirm").setVisible(true);
}

void WindowFriendItem::confirmDelete() {
    // A search result outlives the answer, and must not go on asking.
    button("button_confirm").setVisible(false);
    button("button_delete").setVisible(true);
    // The spinner covers the wait, and the next run of onGotProfile brings the center back if the
    // model still has the profile.
    partAt(this, "spinner").setVisible(true);
    partAt(this, "center").setVisible(false);
    // Last: offline, the list is rebuilt inside the call.
    BaseController::shared().requestRemoveFriend(_id);
}

engine::Widget& WindowFriendItem::button(const char* name) {
    return partAt<engine::Widget>(&partAt(this, "center"), name);
}
