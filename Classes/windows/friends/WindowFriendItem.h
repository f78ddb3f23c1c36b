#pragma once

#include "core/runtime/Subscriptions.h"
#include "engine/widgets/Layout.h"
#include "toolkit/nodes/NodeExt.h"

namespace zr {
class UserProfile;
}

/// One player's row. It follows the profile cache, and asks for the profile whenever that has none.
class WindowFriendItem final : public Extended<engine::Layout> {
public:
    bool init() override;
    void update(float) override { onGotProfile(); }
    Callback get_callback_by_description(const std::string& description) override;

    void setProfile(int id);
    int getProfileId() const { return _id; }
    /// Offers to add the player in place of a battle.
    void showAsSearchResult();

private:
    void onGotProfile();
    void showProfile(const zr::UserProfile& profile);
    void sortByWins(int wins);
    void addFriend();
    void askToDelete();
    void confirmDelete();
    engine::Widget& button(const char* name);

    int _id = 0;
    Subscriptions _subscriptions;
};
