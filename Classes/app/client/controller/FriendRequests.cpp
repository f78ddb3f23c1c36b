/*
 * Sends what the player does with friends: adding, removing, blocking, and inviting to or
 * answering a friendly battle. Most messages differ only in type and carry a friend's id, so a
 * small template builds them and the methods add what is particular. An invitation also starts the
 * battle screen at once, while an answer first clears the stored invitation.
 */
#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "app/client/transport/MakeRequest.h"
#include "app/client/transport/RequestManager.h"
#include "model/general/DataParams.h"

namespace {

template <class Request>
IntrusivePtr<Request> requestAbout(int friendId) {
    auto request = make_request<Request>();
    request->friend_id = friendId;
    return request;
}

} // namespace

// True means the request went out. A pending request or an existing friend gives false without a
// message; a full list gives false with one.
bool BaseController::requestAddFriend(int id) {
    const zr::SystemFriends& system = *USER()->system_friends;
    if (_requests->hasRequest<zr::RequestAddFriend>() || system.has_friend(id))
        return false;
    if (std::ssize(system.friends->list) > zr::DataParams::FRIENDS_MAX) {
        showMessage("user_has_max_of_friends");
        return false;
    }
    _requests->send(requestAbout<zr::RequestAddFriend>(id), Spinner::no);
    return true;
}

void BaseController::requestRemoveFriend(int id) {
    if (!_requests->hasRequest<zr::RequestRemoveFriend>() && USER()->system_friends->has_friend(id))
        _requests->send(requestAbout<zr::RequestRemoveFriend>(id), Spinner::no);
}

// Blocking and unblocking share one message type, so either of them pending holds this back.
void BaseController::requestUnblockFriend(int id) {
    if (!_requests->hasRequest<zr::RequestBlockFriend>())
        blockFriend(id, false);
}

// Does not look for a pending request itself; its callers do that first.
void BaseController::blockFriend(int id, bool blocked) {
    const auto request = requestAbout<zr::RequestBlockFriend>(id);
    request->blocked = blocked;
    // A button still takes taps while its dialog fades, and a refusal would be fatal.
    if (request->can_execute())
        _requests->send(request, Spinner::yes);
}

void BaseController::requestAddFriendsByFacebook(const std::vector<std::string>& socialIds) {
    if (_requests->hasRequest<zr::RequestAddFriendsByFacebook>())
        return;
    const auto request = make_request<zr::RequestAddFriendsByFacebook>();
    request->facebook_ids = socialIds;
    _requests->send(request, Spinner::yes);
}

void BaseController::requestFriendlyBattle(int id) {
    if (_requests->hasRequest<zr::RequestFriendlyBattle>())
        return;
    _requests->send(requestAbout<zr::RequestFriendlyBattle>(id), Spinner::yes);
    // Passing true marks this player as the master, which keeps `runFriendlyBattle` from sending
    // an acceptance of the player's own invitation.
    runFriendlyBattle(id, true);
}

void BaseController::requestCancelFriendlyBattle(int id) {
    // The same message type as the invitation, with `cancel` set. There is no test for a pending
    // request, so an invitation still on its way cannot hold back its own cancelling.
    const auto request = requestAbout<zr::RequestFriendlyBattle>(id);
    request->cancel = true;
    _requests->send(request, Spinner::no);
}

void BaseController::requestWaitAnswerFriendlyBattle(int id) {
    _requests->send(requestAbout<zr::RequestWaitAnswerFriendlyBattle>(id), Spinner::no);
}

void BaseController::requestAnswerFriendlyBattle(int id, zr::BattleAnswer answer) {
    if (_requests->hasRequest<zr::RequestAcceptFriendlyBattle>())
        return;
    // Cleared whatever the answer is, because `openWindowFriends` shows the invitation dialog in
    // place of the friends list while an inviter's id is stored.
    _model->setFriendlyBattleInfo(0, 0);
    const auto request = requestAbout<zr::RequestAcceptFriendlyBattle>(id);
    request->answer = answer;
    _requests->send(request, Spinner::yes);
}

void BaseController::requestBlockFriendlyBattle(int id) {
    // Tested before declining, so that the invitation is not declined without the block that
    // should follow.
    if (_requests->hasRequest<zr::RequestBlockFriend>())
        return;
    requestDeclineFriendlyBattle(id);
    blockFriend(id, true);
}
