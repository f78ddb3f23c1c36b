/*
 * Declares the messages about a player's account: registration, loading, hero choice, name,
 * profiles, search, Facebook link and status. Requests carry the client's values and responses the
 * results. Only registration, user loading and hero choice override execute and so have an offline
 * answer.
 */
#pragma once

#include "model/protocol/Request.h"

namespace zr {

// A request without an `execute` is answered by the server alone.

ZR_ENUMERATION(CurrentScene, menu = 1, battle = 2);

class RequestRegistration : public Request {
public:
    // Not read by the offline execute, which gives the same answer to each device.
    std::string device_id;

    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestRegistration, Request, device_id);
};

class ResponseRegistration : public Response {
public:
    int user_id = 0;
    // Offline this is the offlineKey of the build settings.
    std::string auth_key;

    ZR_RESPONSE(ResponseRegistration, Response, user_id, auth_key);
};

class RequestUser : public Request {
public:
    // Plays no part offline, where the user is found by user_id alone.
    std::string firebase_token;

    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestUser, Request, firebase_token);
};

class ResponseUser : public Response {
public:
    IntrusivePtr<ModelUser> user;

    ZR_RESPONSE(ResponseUser, Response, user);
};

class RequestHeroSelect : public Request {
public:
    // A plain pointer, so the request does not own the record. The same pointer goes into the user
    // and the answer.
    const DataUnit* hero = nullptr;

    // Any hero is accepted, and execute does not ask this method.
    bool can_execute() const { return true; }
    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestHeroSelect, Request, hero);
};

class ResponseChangedSelectedHero : public Response {
public:
    const DataUnit* selected_hero = nullptr;

    ZR_RESPONSE(ResponseChangedSelectedHero, Response, selected_hero);
};

class RequestChangePlayerName : public Request {
public:
    std::string name;

    ZR_REQUEST(RequestChangePlayerName, Request, name);
};

class ResponseChangedPlayerName : public Response {
public:
    std::string name;

    ZR_RESPONSE(ResponseChangedPlayerName, Response, name);
};

class RequestUserProfiles : public Request {
public:
    std::vector<int> ids;

    ZR_REQUEST(RequestUserProfiles, Request, ids);
};

class ResponseUserProfiles : public Response {
public:
    std::map<int, IntrusivePtr<UserProfile>> profiles;

    ZR_RESPONSE(ResponseUserProfiles, Response, profiles);
};

/// Looks for players by id or by name.
class RequestSearchUser : public Request {
public:
    // Starts at -1, not 0, so a search by name alone leaves a value that reads as no id.
    int profile_id = -1;
    std::string profile_name;

    ZR_REQUEST(RequestSearchUser, Request, profile_id, profile_name);
};

class ResponseSearchProfiles : public Response {
public:
    std::map<int, IntrusivePtr<UserProfile>> profiles;

    ZR_RESPONSE(ResponseSearchProfiles, Response, profiles);
};

class RequestLinkFacebook : public Request {
public:
    std::string facebook_id;

    ZR_REQUEST(RequestLinkFacebook, Request, facebook_id);
};

class ResponseLinkFacebook : public Response {
public:
    // Stays false unless an answer sets it, so a link counts as failed by default.
    bool result = false;
    std::string facebook_id;

    ZR_RESPONSE(ResponseLinkFacebook, Response, result, facebook_id);
};

/// The heartbeat.
class RequestStatus : public Request {
public:
    CurrentScene scene;

    ZR_REQUEST(RequestStatus, Request, scene);
};

/// A waiting invitation: when it was made and by whom, 0 for nobody.
class ResponseStatus : public Response {
public:
    int in_friend_battles_time = 0;
    // The default 0 means there is no inviter, and the time then has no meaning.
    int in_friend_battles_player_id = 0;

    ZR_RESPONSE(ResponseStatus, Response, in_friend_battles_time, in_friend_battles_player_id);
};

} // namespace zr
