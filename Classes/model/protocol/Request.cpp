/*
 * Gives requests their default answer, their access to the sender and the common frame for running
 * a rule. The caller must set user_store before anything here looks up the sender.
 */
#include "model/protocol/Request.h"

#include "core/runtime/Exception.h"

namespace zr {

namespace {

/// The store keeps the player alive.
ModelUser* sender_of(const Request& request, LockPolicy policy) {
    ASSERT(request.user_store);
    ModelUser* user = request.user_store->get_user(request.user_id, policy).get();
    // The store gives an empty handle for an unknown id.
    ASSERT(user);
    return user;
}

} // namespace

IntrusivePtr<CommandBase> Request::execute() {
    return make_intrusive<Response>();
}

IntrusivePtr<ResponseError> Request::error(const std::string& text) {
    auto refusal = make_intrusive<ResponseError>();
    refusal->error = text;
    return refusal;
}

const ModelUser* Request::read_user() const {
    return sender_of(*this, LockPolicy::READ);
}

ModelUser* Request::write_user() const {
    return sender_of(*this, LockPolicy::WRITE);
}

IntrusivePtr<CommandBase> Request::run_rule(bool allowed, const char* refusal,
                                            const std::function<void(ModelUser*)>& rule) {
    // A refusal returns before the sender is looked up, so it changes nothing.
    if (!allowed)
        return error(refusal);
    ModelUser* user = write_user();
    rule(user);
    // The list is shared, not copied, and still holds earlier changes if nobody cleared them.
    return user->pending_changes;
}

} // namespace zr
