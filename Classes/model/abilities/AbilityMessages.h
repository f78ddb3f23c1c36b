/*
 * Carries the player's ability actions to the rules and the outcomes back. A request names an
 * ability by its record, a slot by its index, or both, and its execute leads to the
 * SystemAbilities method that makes the change. That method pushes one of the two responses, which
 * holds the changed model itself rather than a difference.
 */
#pragma once

#include "model/protocol/Request.h"

namespace zr {

/// Buys one charge for gold.
class RequestAbilityPurchase : public Request {
public:
    const DataAbility* data = nullptr;

    bool can_execute() const;
    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestAbilityPurchase, Request, data);
};

/// Spends one charge of an ability that sits in a slot.
class RequestAbilityConsume : public Request {
public:
    const DataAbility* data = nullptr;

    bool can_execute() const;
    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestAbilityConsume, Request, data);
};

// Puts an ability with at least one charge into an open slot, replacing what the slot held.
class RequestAbilitySelect : public Request {
public:
    const DataAbility* data = nullptr;
    int slot_index = 0;

    bool can_execute() const;
    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestAbilitySelect, Request, data, slot_index);
};

// Needs no slot index, because the slot is found by the ability in it.
class RequestAbilityUnselect : public Request {
public:
    const DataAbility* data = nullptr;

    bool can_execute() const;
    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestAbilityUnselect, Request, data);
};

/// Opens a slot for one battle, for gems or for a watched video.
class RequestAbilityUnlockSlot : public Request {
public:
    int slot_index = 0;

    bool can_execute() const;
    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestAbilityUnlockSlot, Request, slot_index);
};

class ResponseChangedAbility : public Response {
public:
    IntrusivePtr<ModelAbility> model;

    ZR_RESPONSE(ResponseChangedAbility, Response, model);
};

class ResponseChangedAbilitySlot : public Response {
public:
    // The slot model does not know its own position, so the index travels beside it.
    int slot_index = 0;
    IntrusivePtr<ModelAbilitySlot> model;

    ZR_RESPONSE(ResponseChangedAbilitySlot, Response, slot_index, model);
};

} // namespace zr
