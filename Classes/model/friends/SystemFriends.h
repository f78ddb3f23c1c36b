#pragma once

#include "model/framework/Object.h"

namespace zr {

class ModelUser;
class RequestAddFriend;
class RequestAddFriendsByFacebook;
class RequestBlockFriend;
class RequestRemoveFriend;

/// User ids, in the order of adding. An id may be in both lists.
class ModelFriendsList : public Object {
public:
    std::vector<int> list;
    std::vector<int> blocked;

    ZR_CLASS(ModelFriendsList, Object, list, blocked);
};

/// A player's friends and blocked players.
class SystemFriends : public Object {
public:
    IntrusivePtr<ModelFriendsList> friends;

    void initialize(ModelUser* user);

    bool has_friend(int id) const;
    bool has_blocked_user(int id) const;

    void add_user(ModelUser* user, const RequestAddFriend* request);
    void add_users_by_facebook(const RequestAddFriendsByFacebook* request);
    void remove_user(ModelUser* user, const RequestRemoveFriend* request);
    /// Also ends the friendship.
    void block_user(const RequestBlockFriend* request);
    void unblock_user(const RequestBlockFriend* request);

    ZR_CLASS(SystemFriends, Object, friends);

private:
    void _remove_user(ModelUser* user, int id);
};

} // namespace zr
