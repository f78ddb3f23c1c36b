#pragma once

#include "model/protocol/IDataBaseUser.h"
#include "model/protocol/IVisitorRequest.h"
#include "model/protocol/Response.h"

#include <functional>

namespace zr {

/// ZR_CLASS for a request, which also shows itself to the visitor.
#define ZR_REQUEST(Class, Parent, ...)                                                                                 \
    using CommandBase::accept;                                                                                         \
    void accept(IVisitorRequest* visitor) override {                                                                   \
        visitor->visit(this);                                                                                          \
    }                                                                                                                  \
    ZR_CLASS(Class, Parent, __VA_ARGS__)

/// Root of the requests. One with rules has a `can_execute()`, which the client asks before sending, and answers itself
/// in `execute()`: on the server, or in the client when it plays offline.
class Request : public CommandBase {
public:
    std::string auth_key;
    int user_id = 0;
    std::string version;

    // Not written: whoever runs the rules supplies the present and the players.
    int request_time = 0;
    IntrusivePtr<IDataBaseUser> user_store;

    /// The empty answer, for a request that only a server can serve. A rule's answer is usually the player's
    /// `pending_changes`, which the caller then clears; it is an empty handle when nothing changed.
    virtual IntrusivePtr<CommandBase> execute();

    static IntrusivePtr<ResponseError> error(const std::string& text);

    /// The sender, who must be in the store.
    const ModelUser* read_user() const;
    ModelUser* write_user() const;

    ZR_REQUEST(Request, CommandBase, auth_key, user_id, version);

protected:
    /// The refusal when the rule is not allowed; else runs it on the sender and gives the changes that it pushed.
    IntrusivePtr<CommandBase> run_rule(bool allowed, const char* refusal, const std::function<void(ModelUser*)>& rule);
};

} // namespace zr
