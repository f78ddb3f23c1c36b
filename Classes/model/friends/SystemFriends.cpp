/*
 * Keeps a player's friend and blocked lists and reports each change as a
 * ResponseFriendsListChanged. The single-id methods trust their callers: the can_execute checks of
 * the requests come first, and nothing is checked again here. Only the Facebook import filters its
 * own ids.
 */
#include "model/friends/SystemFriends.h"

#include "model/framework/Containers.h"
#include "model/friends/FriendMessages.h"

namespace zr {

void SystemFriends::initialize(ModelUser*) {
    // The other methods use this object without a null check, so it must exist before any of them
    // runs.
    friends = make_intrusive<ModelFriendsList>();
}

bool SystemFriends::has_friend(int id) const {
    return in_list(friends->list, id);
}

bool SystemFriends::has_blocked_user(int id) const {
    return in_list(friends->blocked, id);
}

void SystemFriends::add_user(ModelUser* user, const RequestAddFriend* request) {
    friends->list.push_back(request->friend_id);
    user->push_new<ResponseFriendsListChanged>().new_friends = {request->friend_id};
}

void SystemFriends::add_users_by_facebook(const RequestAddFriendsByFacebook* request) {
    // Pushed before the loop, so one answer gathers all the new ids, and it is sent with an empty
    // list when nobody was added.
    auto& answer = request->write_user()->push_new<ResponseFriendsListChanged>();
    for (const std::string& facebookId : request->facebook_ids) {
        const int id = request->user_store->get_user_id_by_facebook_id(facebookId);
        // Skips unknown accounts and present friends. As ids are appended during the loop, two
        // Facebook ids that lead to one user add that user once.
        if (id == IDataBaseUser::kNoUser || has_friend(id))
            continue;
        friends->list.push_back(id);
        answer.new_friends.push_back(id);
    }
}

void SystemFriends::remove_user(ModelUser* user, const RequestRemoveFriend* request) {
    _remove_user(user, request->friend_id);
}

void SystemFriends::block_user(const RequestBlockFriend* request) {
    ModelUser* user = request->write_user();
    friends->blocked.push_back(request->friend_id);
    user->push_new<ResponseFriendsListChanged>().new_blocked = {request->friend_id};
    // The removal needs an answer of its own, since the removed flag covers a whole message: the
    // first says blocked and added, the second friend and removed.
    if (has_friend(request->friend_id))
        _remove_user(user, request->friend_id);
}

void SystemFriends::unblock_user(const RequestBlockFriend* request) {
    list_remove(friends->blocked, request->friend_id);
    auto& answer = request->write_user()->push_new<ResponseFriendsListChanged>();
    answer.removed = true;
    answer.new_blocked = {request->friend_id};
}

// Shared by remove_user and block_user. For id 7 the answer carries removed = true and new_friends
// = {7}, so new_friends then names a lost friend.
void SystemFriends::_remove_user(ModelUser* user, int id) {
    list_remove(friends->list, id);
    auto& answer = user->push_new<ResponseFriendsListChanged>();
    answer.removed = true;
    answer.new_friends = {id};
}

} // namespace zr
