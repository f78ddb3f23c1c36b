#pragma once

#include "model/protocol/Request.h"

namespace zr {

ZR_ENUMERATION(BattleAnswer, none = 1, accept = 2, decline = 4);

class RequestAddFriend : public Request {
public:
    int friend_id = 0;

    bool can_execute() const;
    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestAddFriend, Request, friend_id);
};

class RequestAddFriendsByFacebook : public Request {
public:
    std::vector<std::string> facebook_ids;

    bool can_execute() const { return true; }
    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestAddFriendsByFacebook, Request, facebook_ids);
};

class RequestRemoveFriend : public Request {
public:
    int friend_id = 0;

    bool can_execute() const;
    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestRemoveFriend, Request, friend_id);
};

/// Blocks a player, or unblocks one.
class RequestBlockFriend : public Request {
public:
    int friend_id = 0;
    bool blocked = true;

    bool can_execute() const;
    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestBlockFriend, Request, friend_id, blocked);
};

/// Ids that were added to the two lists or, with `removed`, taken out of them.
class ResponseFriendsListChanged : public Response {
public:
    bool removed = false;
    std::vector<int> new_friends;
    std::vector<int> new_blocked;

    ZR_RESPONSE(ResponseFriendsListChanged, Response, removed, new_friends, new_blocked);
};

/// Invites a friend, or withdraws the invitation. Like the next two it needs a server, and offline it is refused.
class RequestFriendlyBattle : public Request {
public:
    int friend_id = 0;
    bool cancel = false;

    bool can_execute() const;
    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestFriendlyBattle, Request, friend_id, cancel);
};

class RequestWaitAnswerFriendlyBattle : public Request {
public:
    int friend_id = 0;

    bool can_execute() const;
    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestWaitAnswerFriendlyBattle, Request, friend_id);
};

/// `friend_id` is the inviter.
class RequestAcceptFriendlyBattle : public Request {
public:
    int friend_id = 0;
    BattleAnswer answer;

    bool can_execute() const { return true; }
    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestAcceptFriendlyBattle, Request, friend_id, answer);
};

/// `blocked`: the friend has blocked the inviter.
class ResponseFriendlyBattle : public Response {
public:
    int friend_id = 0;
    bool canceled = false;
    bool blocked = false;

    ZR_RESPONSE(ResponseFriendlyBattle, Response, friend_id, canceled, blocked);
};

class ResponseWaitFriendlyBattle : public Response {
public:
    BattleAnswer answer;

    ZR_RESPONSE(ResponseWaitFriendlyBattle, Response, answer);
};

class ResponseAcceptBattle : public Response {
public:
    bool battle_request_exist = true;

    ZR_RESPONSE(ResponseAcceptBattle, Response, battle_request_exist);
};

} // namespace zr
