#pragma once

#include "model/protocol/Request.h"

namespace zr {

class RequestAchievementClaimReward : public Request {
public:
    const DataAchievement* data = nullptr;

    bool can_execute() const;
    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestAchievementClaimReward, Request, data);
};

/// Reports that the player recruited or built a unit.
class RequestAchievementTaskCreateUnitInBattle : public Request {
public:
    std::string unit_name;

    bool can_execute() const;
    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestAchievementTaskCreateUnitInBattle, Request, unit_name);
};

/// Reports that an enemy or a neutral unit died.
class RequestAchievementTaskKillUnitInBattle : public Request {
public:
    std::string unit_name;

    bool can_execute() const;
    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestAchievementTaskKillUnitInBattle, Request, unit_name);
};

class ResponseAchievementChanged : public Response {
public:
    IntrusivePtr<ModelAchievement> model;

    ZR_RESPONSE(ResponseAchievementChanged, Response, model);
};

/// The counters' new values; a unit that is named has gained one in its tally.
class ResponseAchievementTask : public Response {
public:
    std::map<AchievementTask, int> int_tasks;
    std::string created_unit;
    std::string killed_unit;

    ZR_RESPONSE(ResponseAchievementTask, Response, int_tasks, created_unit, killed_unit);
};

} // namespace zr
