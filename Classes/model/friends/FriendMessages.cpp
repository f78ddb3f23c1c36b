/*
 * Carries out friend requests offline. Each list-changing execute hands run_rule the result of
 * can_execute, an error text and a lambda that passes the work to the user's SystemFriends. The
 * checks read through read_user, and the lists change only inside the lambda. The three friendly
 * battle requests change nothing and share one refusal.
 */
#include "model/friends/FriendMessages.h"

#include "model/framework/Definition.h"

namespace zr {

namespace {

// The request's own type leads the text, so the shared refusal still tells which request was
// turned down.
IntrusivePtr<CommandBase> refuse_offline(const Request& request) {
    return Request::error(request.get_type() + ": has not offline functional");
}

} // namespace

// A full list takes one more: players have 51 friends.
bool RequestAddFriend::can_execute() const {
    const SystemFriends& friends = *read_user()->system_friends;
    // With 50 friends 50 <= 50 passes, with 51 it fails. The has_friend test keeps ids unique,
    // because add_user appends without looking. A blocked id is not refused.
    return !friends.has_friend(friend_id) && std::ssize(friends.friends->list) <= DataParams::FRIENDS_MAX;
}

IntrusivePtr<CommandBase> RequestAddFriend::execute() {
    return run_rule(can_execute(), "Cannot add friend",
                    [this](ModelUser* user) { user->system_friends->add_user(user, this); });
}

IntrusivePtr<CommandBase> RequestAddFriendsByFacebook::execute() {
    return run_rule(can_execute(), "Cannot add friends by facebook",
                    [this](ModelUser* user) { user->system_friends->add_users_by_facebook(this); });
}

bool RequestRemoveFriend::can_execute() const {
    // Only a present friend can be removed, so the answer never reports the loss of an id that was
    // not in the list.
    return read_user()->system_friends->has_friend(friend_id);
}

IntrusivePtr<CommandBase> RequestRemoveFriend::execute() {
    return run_rule(can_execute(), "Cannot remove friend",
                    [this](ModelUser* user) { user->system_friends->remove_user(user, this); });
}

bool RequestBlockFriend::can_execute() const {
    // True only when the request would change something: blocking needs an id that is not yet
    // blocked, unblocking one that is. This keeps duplicates out of the blocked list.
    return read_user()->system_friends->has_blocked_user(friend_id) != blocked;
}

IntrusivePtr<CommandBase> RequestBlockFriend::execute() {
    return run_rule(can_execute(), "Cannot unblock user", [this](ModelUser* user) {
        if (blocked)
            user->system_friends->block_user(this);
        else
            user->system_friends->unblock_user(this);
    });
}

bool RequestFriendlyBattle::can_execute() const {
    // Not consulted by execute below, which refuses offline whoever the friend is.
    return read_user()->system_friends->has_friend(friend_id);
}

IntrusivePtr<CommandBase> RequestFriendlyBattle::execute() {
    return refuse_offline(*this);
}

bool RequestWaitAnswerFriendlyBattle::can_execute() const {
    return read_user()->system_friends->has_friend(friend_id);
}

IntrusivePtr<CommandBase> RequestWaitAnswerFriendlyBattle::execute() {
    return refuse_offline(*this);
}

IntrusivePtr<CommandBase> RequestAcceptFriendlyBattle::execute() {
    return refuse_offline(*this);
}

// Names the classes of both SystemFriends.h and FriendMessages.h, the responses included.
ZR_DEFINE_CLASSES(register_friend_rules, ModelFriendsList, SystemFriends, RequestAddFriend, RequestAddFriendsByFacebook,
                  RequestRemoveFriend, RequestBlockFriend, ResponseFriendsListChanged, RequestFriendlyBattle,
                  RequestWaitAnswerFriendlyBattle, RequestAcceptFriendlyBattle, ResponseFriendlyBattle,
                  ResponseWaitFriendlyBattle, ResponseAcceptBattle);

} // namespace zr
