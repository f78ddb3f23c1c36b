/*
 * Turns account actions into server requests: a search for other profiles, a new player name and a
 * Facebook link. The methods test what can be tested on the device, fill a message and hand it to
 * the request manager with the spinner on. The search and the rename share one length check, which
 * itself tells the player what is wrong, so callers just stop when it fails.
 */
#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "app/client/controller/Spending.h"
#include "app/client/transport/MakeRequest.h"
#include "app/client/transport/RequestManager.h"
#include "base/Utf8.h"
#include "model/DataStorage.h"
#include "model/player/AccountMessages.h"
#include "model/player/PlayerName.h"

// In characters.

bool BaseController::isNameLengthValid(const std::string& name) {
    // Counts characters and not bytes: a name of six Cyrillic letters is 6 here, though it takes
    // 12 bytes.
    const std::size_t length = engine::utf8Length(name);
    if (length >= zr::kShortestName && length <= zr::kLongestName)
        return true;
    showMessage(length > zr::kLongestName ? "#dialog_player_name_is_long#" : "#dialog_player_name_is_small#");
    return false;
}

bool BaseController::requestSearchProfiles(const std::string& text) {
    if (_requests->hasRequest<zr::RequestSearchUser>())
        return false;
    const auto request = make_request<zr::RequestSearchUser>();
    // The text is an id only if it survives the trip through int and back: "42" does, while "042"
    // comes back as "42" and is searched as a name.
    if (const int id = strTo<int>(text); toStr(id) == text)
        request->profile_id = id;
    else if (isNameLengthValid(text))
        request->profile_name = text;
    else
        return false;
    _requests->send(request, Spinner::yes);
    return true;
}

void BaseController::requestChangePlayerName(const std::string& name) {
    const zr::UserProfile& profile = *USER()->profile;
    if (name == profile.name || !isNameLengthValid(name))
        return;
    // While `is_base_name` is set the change costs nothing. Later ones need the gems, and a
    // shortage opens the shop instead of sending.
    if (!profile.is_base_name &&
        !canAfford(zr::Resource::gems, zr::game_params().change_name_cost, "change_player_window", kShopGems))
        return;
    const auto request = make_request<zr::RequestChangePlayerName>();
    request->name = name;
    _requests->send(request, Spinner::yes);
}

void BaseController::requestLinkFacebook(const std::string& socialId) {
    if (_requests->hasRequest<zr::RequestLinkFacebook>())
        return;
    const auto request = make_request<zr::RequestLinkFacebook>();
    request->facebook_id = socialId;
    _requests->send(request, Spinner::yes);
}
