/*
 * Declares what can be asked about a card and the response that carries the outcome. The requests
 * share the DataUnit that tells which card is meant; their execute leads into SystemCards, which
 * pushes the changed card as a ResponseChangedModelUnit.
 */
#pragma once

#include "model/protocol/Request.h"

namespace zr {

class RequestUnitBase : public Request {
public:
    const DataUnit* data = nullptr;

    ZR_REQUEST(RequestUnitBase, Request, data);
};

class RequestUnitUpgradeLevel : public RequestUnitBase {
public:
    bool can_execute() const;
    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestUnitUpgradeLevel, RequestUnitBase);
};

/// Sets the levels of the skills, in the card's order.
class RequestUnitSkillsTrain : public RequestUnitBase {
public:
    // New levels, not increases: {2, 0} sets the first skill to 2 and the second to 0.
    std::vector<int> skills;

    bool can_execute() const;
    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestUnitSkillsTrain, RequestUnitBase, skills);
};

// Has no list of skills, because a reset clears them all.
class RequestUnitSkillsReset : public RequestUnitBase {
public:
    bool can_execute() const;
    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestUnitSkillsReset, RequestUnitBase);
};

class ResponseChangedModelUnit : public Response {
public:
    // Refers to the whole card, not just to what changed.
    IntrusivePtr<ModelUnit> model;

    ZR_RESPONSE(ResponseChangedModelUnit, Response, model);
};

} // namespace zr
