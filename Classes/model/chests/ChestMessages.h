#pragma once

#include "model/protocol/Request.h"

namespace zr {

/// Starts a chest's timer.
class RequestRunOpeninigChest : public Request {
public:
    int slot_index = 0;

    bool can_execute() const;
    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestRunOpeninigChest, Request, slot_index);
};

/// Collects a chest whose timer has run out.
class RequestOpenChest : public Request {
public:
    int slot_index = 0;

    bool can_execute() const;
    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestOpenChest, Request, slot_index);
};

/// Opens for gems a chest whose timer has not started.
class RequestFastOpenChest : public Request {
public:
    int slot_index = 0;

    bool can_execute() const;
    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestFastOpenChest, Request, slot_index);
};

/// Opens for gems a chest whose timer has started.
class RequestBoostChest : public Request {
public:
    int slot_index = 0;

    bool can_execute() const;
    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestBoostChest, Request, slot_index);
};

class RequestOpenChestFree : public Request {
public:
    bool can_execute() const;
    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestOpenChestFree, Request);
};

/// Only a server answers this.
class RequestAddChestForRewardedVideo : public Request {
public:
    bool tc = false;

    ZR_REQUEST(RequestAddChestForRewardedVideo, Request, tc);
};

class ResponseChestSlotChanged : public Response {
public:
    int slot_index = 0;
    IntrusivePtr<ChestSlot> slot;

    ZR_RESPONSE(ResponseChestSlotChanged, Response, slot_index, slot);
};

class ResponseChestFreeSlotChanged : public Response {
public:
    IntrusivePtr<ChestSlotFree> slot;

    ZR_RESPONSE(ResponseChestFreeSlotChanged, Response, slot);
};

} // namespace zr
