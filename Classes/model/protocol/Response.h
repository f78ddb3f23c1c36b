#pragma once

#include "model/protocol/CommandBase.h"
#include "model/protocol/IVisitorResponse.h"

namespace zr {

/// ZR_CLASS for an answer, which also shows itself to the visitor.
#define ZR_RESPONSE(Class, Parent, ...)                                                                                \
    using CommandBase::accept;                                                                                         \
    void accept(IVisitorResponse* visitor) override {                                                                  \
        visitor->visit(this);                                                                                          \
    }                                                                                                                  \
    ZR_CLASS(Class, Parent, __VA_ARGS__)

/// Root of the answers, and itself the answer that changes nothing.
class Response : public CommandBase {
public:
    ZR_RESPONSE(Response, CommandBase);
};

class ResponseOk : public Response {
public:
    ZR_RESPONSE(ResponseOk, Response);
};

/// A refusal. The text may be empty.
class ResponseError : public Response {
public:
    std::string error;

    ZR_RESPONSE(ResponseError, Response, error);
};

/// The server no longer serves this version of the client.
class ResponseUpdateVersion : public Response {
public:
    ZR_RESPONSE(ResponseUpdateVersion, Response);
};

} // namespace zr
