#pragma once

#include "app/client/ModalSpinner.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextField.h"

class WindowFriendItem;
struct SocialProfileInfo;

namespace zr {
class ResponseSearchProfiles;
}

/// Lists the player's friends, the blocked players or the results of a search, and imports friends from the social
/// network: log in, link the account, fetch its friends, add them.
class WindowFriends final : public LayerExt {
public:
    bool init() override;
    void onLoaded() override;
    Callback get_callback_by_description(const std::string& description) override;

private:
    void showFriendsList();
    void showBlockedList();
    void showList(const std::string& tab, const std::vector<int>& ids, bool wantsEmptyItem);
    void showTab(const std::string& tab);
    void showBackButton(bool shown);
    void buildProfiles(const std::vector<int>& ids);
    void arrange();
    void onFriendListChanged();

    void search();
    void leaveSearch();
    void onGotSearchResult(zr::ResponseSearchProfiles* answer);

    void listenToSocialService();
    void onFacebookLogInSuccess();
    void onFacebookLogInFailed() { runEvent("show_facebook"); }
    void onFacebookGotInfo(const SocialProfileInfo& info);
    void onGotLinkFacebookResult(bool linked);
    void onFacebookFriends(const std::vector<SocialProfileInfo>& friends);
    void showSpinner() { _spinner.show(*this); }
    void hideSpinner() { _spinner.hide(); }

    engine::ScrollView* _list = nullptr;
    engine::TextField* _field = nullptr;
    std::vector<WindowFriendItem*> _rows;
    bool _searchMode = false;
    std::string _tab;
    ModalSpinner _spinner;
    Subscriptions _subscriptions;
};
