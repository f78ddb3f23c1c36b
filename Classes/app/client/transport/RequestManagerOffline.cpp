/*
 * Answers a request by running its `execute` in the same call and applying the result as if a
 * server had sent it. A first request without a player creates one in the model, so that the rules
 * have something to work on.
 */
#include "app/client/transport/RequestManagerOffline.h"

#include "app/client/Model.h"
#include "app/client/transport/MakeRequest.h"
#include "app/client/transport/TrafficLog.h"
#include "core/runtime/Log.h"
#include "model/framework/Factory.h"

namespace {

void logMessage(const char* heading, const IntrusivePtr<zr::CommandBase>& message) {
    // The level is tested first to spare serializing a message that would not be logged.
    if (Log::accepts(Log::Level::info))
        logTraffic(heading, message ? zr::Factory::serialize_command(message) : "nullptr");
}

} // namespace

IntrusivePtr<zr::CommandBase> ServerDummy::request(const IntrusivePtr<zr::Request>& request) {
    request->request_time = CURRENT_TIME();
    return request->execute();
}

void RequestManagerOffline::sendToServer(const IntrusivePtr<zr::Request>& request) {
    IntrusivePtr<zr::ModelUser>& user = MODEL().user;
    if (!user) {
        const auto player = make_intrusive<zr::ModelUser>();
        player->initialize(0, "Player");
        user = player;
    }
    // The player is made for the registration, which carries no id yet.
    user->id = request->user_id;
    // Comes after the player is in place, since the request's store is initialized from it.
    prepareRequest(*request);

    logMessage("Request:\n", request);
    const auto answer = ServerDummy::shared().request(request);
    logMessage("Response:\n", answer);
    user->pending_changes.reset();

    if (answer)
        apply(*answer);
    else
        Log::error("...cannot dispatch request");
    hideSpinner();
    // Must come last: it may send the next queued request, which runs through this method again
    // before returning.
    resetRequest();
}
