#pragma once

#include "model/battle/Command.h"
#include "model/protocol/Request.h"

namespace zr {

ZR_ENUMERATION(MonitorEvent, matchmaking_start = 1, matchmaking_end = 2, matchmaking_select = 4);

class RequestStartBattle : public Request {
public:
    int area_index = 0;
    bool is_friendly = false;

    bool can_execute() const { return true; }
    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestStartBattle, Request, area_index, is_friendly);
};

/// The client is trusted with the outcome. Times are seconds of the battle.
class RequestFinishBattle : public Request {
public:
    bool is_winner = false;
    int area_index = 0;
    int time = 0;
    int left_time = 0;
    bool has_radar = false;
    int scenario_id = -1;
    bool is_friendly = false;

    bool can_execute() const { return true; }
    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestFinishBattle, Request, is_winner, area_index, time, left_time, has_radar, scenario_id,
               is_friendly);
};

class ResponseChangedUserRating : public Response {
public:
    int rating = 0;

    ZR_RESPONSE(ResponseChangedUserRating, Response, rating);
};

/// Asks for a battle's gold once more, for a watched video.
class RequestDoubleRewardForAdsAds : public Request {
public:
    int gold = 0;

    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestDoubleRewardForAdsAds, Request, gold);
};

/// The battle's gold, both times together.
class ResponseDoubleReward : public Response {
public:
    int gold = 0;

    ZR_RESPONSE(ResponseDoubleReward, Response, gold);
};

/// Offline, the opponent is the player.
class RequestOpponentUser : public Request {
public:
    int opponent_id = 0;

    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestOpponentUser, Request, opponent_id);
};

class ResponseOpponent : public Response {
public:
    IntrusivePtr<ModelUser> opponent;
    std::string battle_unical_id;

    ZR_RESPONSE(ResponseOpponent, Response, opponent, battle_unical_id);
};

/// Asks the server for a bot: an opponent and, if there is one, a recording for it to replay.
class RequestScenario : public Request {
public:
    int area_index = 0;
    int area_variant = 0;
    bool is_winner = false;
    std::string side;

    ZR_REQUEST(RequestScenario, Request, area_index, area_variant, is_winner, side);
};

class ResponseScenario : public Response {
public:
    int id = 0;
    IntrusivePtr<Command> ai_commands;
    IntrusivePtr<ModelUser> opponent;
    std::string battle_unical_id;

    ZR_RESPONSE(ResponseScenario, Response, id, ai_commands, opponent, battle_unical_id);
};

/// Gives the server the recording of a battle.
class RequestSendScenario : public Request {
public:
    int area_index = 0;
    int area_variant = 0;
    std::string side;
    bool is_win = false;
    IntrusivePtr<Command> player_commands;

    ZR_REQUEST(RequestSendScenario, Request, area_index, area_variant, side, is_win, player_commands);
};

/// Tells the server that a search starts or ends, or asks who is searching.
class RequestMonitor : public Request {
public:
    MonitorEvent code;
    int area_index = 0;
    std::string info;

    ZR_REQUEST(RequestMonitor, Request, code, area_index, info);
};

class ResponseMonitorSelect : public Response {
public:
    int user_id = 0;
    int area_index = 0;
    std::string name;

    ZR_RESPONSE(ResponseMonitorSelect, Response, user_id, area_index, name);
};

} // namespace zr
