/*
 * Sends each request to the handler for its type, or lets it execute by its own rules if it has
 * none here. It also prepares players for showing, which several handlers use for their answers.
 */
#include "server/game/services/Services.h"

namespace server {

namespace {

template <class... Served>
Answer serveAs(Visit& visit, zr::Request& request) {
    using Service = Answer (*)(Visit&, const zr::Request&);
    // The table is built once, on the first call, with one function per listed type. The cast
    // holds because the entry is found by the type's own name. A new handler must also join the
    // list in serveRequest, or its request falls through to execute.
    static const std::map<std::string, Service> services = {{Served::TYPE, [](Visit& each, const zr::Request& any) {
                                                                 return serve(each, static_cast<const Served&>(any));
                                                             }}...};
    const auto service = services.find(request.get_type());
    return service == services.end() ? request.execute() : service->second(visit, request);
}

} // namespace

IntrusivePtr<zr::ModelUser> Visit::shownPlayer(int id) const {
    IntrusivePtr<zr::ModelUser> player = players.get_user(id, zr::LockPolicy::READ);
    if (player) {
        // Timers are brought up to now before the rating is copied. The profile needs its own copy
        // because some answers send it without the player.
        player->update_timers(now);
        player->profile->rating = player->get_rating();
        player->profile->online_status = lobby.statusOf(id);
    }
    return player;
}

Answer serveRequest(Visit& visit, zr::Request& request) {
    using namespace zr;
    return serveAs<RequestUser, RequestChangePlayerName, RequestLinkFacebook, RequestCheatSendLog, RequestUserProfiles,
                   RequestSearchUser, RequestStatus, RequestFriendlyBattle, RequestWaitAnswerFriendlyBattle,
                   RequestAcceptFriendlyBattle, RequestOpponentUser, RequestScenario, RequestSendScenario,
                   RequestMonitor, RequestPurchaseNonInappProduct, RequestAddGemsForRewardedVideo,
                   RequestAddChestForRewardedVideo>(visit, request);
}

} // namespace server
