/*
 * Declares the messages of technology research. A request names the technology and is checked and
 * carried out through `can_execute` and `execute`; the response carries the changed model back.
 */
#pragma once

#include "model/protocol/Request.h"

namespace zr {

class RequestTechnologyBase : public Request {
public:
    // The player's system must have an entry for it, because the lookup there throws otherwise.
    const DataTechnology* data = nullptr;

    ZR_REQUEST(RequestTechnologyBase, Request, data);
};

// Starts the timed research of the next level for its full price.
class RequestTechnologyResearch : public RequestTechnologyBase {
public:
    bool can_execute() const;
    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestTechnologyResearch, RequestTechnologyBase);
};

/// Finishes the running research for gems.
class RequestTechnologyBoost : public RequestTechnologyBase {
public:
    bool can_execute() const;
    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestTechnologyBoost, RequestTechnologyBase);
};

/// Buys a level at once while another technology is being researched.
class RequestTechnologyResearchInstant : public RequestTechnologyBase {
public:
    bool can_execute() const;
    IntrusivePtr<CommandBase> execute() override;

    ZR_REQUEST(RequestTechnologyResearchInstant, RequestTechnologyBase);
};

// Pushed when a research starts and again when a level is gained, so a timed research produces
// two.
class ResponseChangedTechnology : public Response {
public:
    IntrusivePtr<ModelTechnology> model;

    ZR_RESPONSE(ResponseChangedTechnology, Response, model);
};

} // namespace zr
