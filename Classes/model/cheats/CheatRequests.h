#pragma once

#include "model/protocol/Request.h"

namespace zr {

/// Root of the developer's requests, which only a player with the store's leave may use.
class RequestCheat : public Request {
public:
    bool can_execute() const;

    ZR_REQUEST(RequestCheat, Request);
};

class RequestCheatAddAbility : public RequestCheat {
public:
    const DataAbility* ability = nullptr;
    int count = 0;

    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestCheatAddAbility, RequestCheat, ability, count);
};

/// Offers the player as an opponent for battles against a bot.
class RequestCheatAddBotUser : public RequestCheat {
public:
    std::string name;

    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestCheatAddBotUser, RequestCheat, name);
};

class RequestCheatAddChest : public RequestCheat {
public:
    const DataChest* chest = nullptr;

    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestCheatAddChest, RequestCheat, chest);
};

class RequestCheatAddRating : public RequestCheat {
public:
    int count = 0;

    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestCheatAddRating, RequestCheat, count);
};

class RequestCheatAddResource : public RequestCheat {
public:
    Resource resource;
    int count = 0;

    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestCheatAddResource, RequestCheat, resource, count);
};

class RequestCheatBoostFreeChest : public RequestCheat {
public:
    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestCheatBoostFreeChest, RequestCheat);
};

/// Grants `count` victories, emptying the slots before each. It answers only with the chests that they gave.
class RequestCheatGetMatchReward : public RequestCheat {
public:
    int count = 1;

    IntrusivePtr<CommandBase> execute() override;
    IntrusivePtr<CommandBase> clear_chests();

    ZR_REQUEST(RequestCheatGetMatchReward, RequestCheat, count);
};

class RequestCheatRemoveAbilities : public RequestCheat {
public:
    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestCheatRemoveAbilities, RequestCheat);
};

class RequestCheatRemoveChests : public RequestCheat {
public:
    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestCheatRemoveChests, RequestCheat);
};

/// Only a server answers this.
class RequestCheatSendLog : public RequestCheat {
public:
    std::string log;
    std::string message;

    ZR_REQUEST(RequestCheatSendLog, RequestCheat, log, message);
};

class RequestCheatUnitCardAdd : public RequestCheat {
public:
    const DataUnit* data = nullptr;
    int cards = 0;

    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestCheatUnitCardAdd, RequestCheat, data, cards);
};

} // namespace zr
