#include "server/game/GameServer.h"

#include "base/Log.h"
#include "model/chests/ChestMessages.h"
#include "model/framework/Factory.h"
#include "model/general/DataParams.h"
#include "server/game/services/Services.h"
#include "server/game/storage/Secrets.h"

namespace server {

namespace {

IntrusivePtr<zr::Request> parse(std::string_view text) {
    try {
        return zr::Factory::shared().create_command<zr::Request>(text);
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

template <class Kind>
bool is(const zr::Request& request) {
    return request.get_type() == Kind::TYPE;
}

Answer registerPlayer(PlayerStore& players, int now) {
    auto answer = make_intrusive<zr::ResponseRegistration>();
    answer->auth_key = randomToken();
    answer->user_id = players.create(answer->auth_key, now)->id;
    return answer;
}

/// The client completes research by its own clock and tells nobody, so there is nothing to answer.
void completeResearch(zr::ModelUser& user, const zr::Request& request) {
    // These two need a running research, and the client's clock is up to a second behind: let them find one.
    if (is<zr::RequestTechnologyBoost>(request) || is<zr::RequestTechnologyResearchInstant>(request))
        return;
    user.update_timers(request.request_time);
    user.pending_changes = nullptr;
}

/// On another machine the client's seconds turn at another moment, so it can show a chest as ready up to a second
/// early. A quick tap must not end in a refusal, which is fatal to the client.
void allowForClockLead(zr::Request& request) {
    if (is<zr::RequestOpenChest>(request) || is<zr::RequestOpenChestFree>(request))
        ++request.request_time;
}

} // namespace

GameServer::GameServer(Settings settings) : _settings(std::move(settings)), _database(_settings.databasePath) {}

GameServer::Reply GameServer::answer(std::string_view requestText) {
    const std::scoped_lock lock(_oneAtATime);
    const IntrusivePtr<zr::Request> request = parse(requestText);
    if (!request)
        return {kNoRequest, "This is no request of the game.\n"};
    try {
        const int now = _settings.clock();
        request->request_time = now;
        Transaction transaction(_database);
        Answer answer = run(*request);
        if (!answer)
            answer = make_intrusive<zr::Response>();
        answer->current_time = now;
        std::string text = answer->getSerializedString();
        transaction.commit();
        return {kAnswered, std::move(text)};
    } catch (const std::exception& failure) {
        engine::log("%s of player %d failed: %s", request->get_type().c_str(), request->user_id, failure.what());
        return {kFailed, "The server failed.\n"};
    }
}

Answer GameServer::run(zr::Request& request) {
    const int now = request.request_time;
    if (request.version != zr::DataParams::APP_VERSION)
        return make_intrusive<zr::ResponseUpdateVersion>();

    const auto players = make_intrusive<PlayerStore>(_database);
    if (is<zr::RequestRegistration>(request))
        return registerPlayer(*players, now);
    // The heartbeat starts before the first registration.
    if (is<zr::RequestStatus>(request) && request.user_id == 0)
        return nullptr;
    if (!players->isKeyOf(request.user_id, request.auth_key))
        return zr::Request::error("Wrong user id or key");

    request.user_store = players;
    zr::ModelUser& sender = *request.write_user();
    sender.allow_cheats = _settings.allowCheats;
    completeResearch(sender, request);
    allowForClockLead(request);
    _lobby.forgetLapsed(now);

    Visit visit{_database, *players, _lobby, sender, now};
    Answer answer = serveRequest(visit, request);
    players->save(sender);
    return answer;
}

} // namespace server
