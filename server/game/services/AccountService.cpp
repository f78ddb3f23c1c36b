/*
 * Serves what players ask about their own account: their data, their name, a linked Facebook id
 * and a log sent in. The handlers change only the sender and the lobby or add a log row; the
 * sender is saved by the caller after the handler returns.
 */
#include "base/Utf8.h"
#include "model/DataStorage.h"
#include "model/player/PlayerName.h"
#include "server/game/services/Services.h"

#include <algorithm>

namespace server {

namespace {

bool isAcceptableName(const std::string& name) {
    // Length is counted in decoded characters, not bytes: "Zoë" is 3 letters though it takes 4
    // bytes. Control characters below the space and the replacement character rule a name out.
    const std::u32string letters = engine::decodeUtf8(name);
    return letters.size() >= zr::kShortestName && letters.size() <= zr::kLongestName &&
           std::ranges::none_of(letters,
                                [](char32_t each) { return each < ' ' || each == engine::kReplacementCharacter; });
}

} // namespace

Answer serve(Visit& visit, const zr::RequestUser&) {
    // Presence comes first because the shown player takes its online status from the lobby; the
    // other way round, the answer would carry the old status.
    visit.lobby.notePresence(visit.sender.id, zr::CurrentScene::menu, visit.now);
    auto answer = make_intrusive<zr::ResponseUser>();
    answer->user = visit.shownPlayer(visit.sender.id);
    return answer;
}

Answer serve(Visit& visit, const zr::RequestChangePlayerName& request) {
    zr::ModelUser& user = visit.sender;
    // A change is free while the player still has the base name. The cost must be worked out
    // before that flag is cleared below.
    const int cost = user.profile->is_base_name ? 0 : zr::game_params().change_name_cost;
    if (!isAcceptableName(request.name) || !user.system_resources->has_resource(zr::Resource::gems, cost))
        return zr::Request::error("Cannot change name");
    user.system_resources->sub_resource(&user, zr::Resource::gems, cost);
    user.profile->name = request.name;
    user.profile->is_base_name = false;
    // The change joins the sender's pending changes, and that list is the answer.
    user.push_new<zr::ResponseChangedPlayerName>().name = request.name;
    return user.pending_changes;
}

Answer serve(Visit& visit, const zr::RequestLinkFacebook& request) {
    const int owner = visit.players.get_user_id_by_facebook_id(request.facebook_id);
    auto answer = make_intrusive<zr::ResponseLinkFacebook>();
    answer->facebook_id = request.facebook_id;
    // Linking one's own id again succeeds. If player 7 holds the id, player 8 gets a false result
    // and keeps the profile as it was.
    answer->result = !request.facebook_id.empty() && (owner == PlayerStore::kNoUser || owner == visit.sender.id);
    if (answer->result)
        visit.sender.profile->facebook_id = request.facebook_id;
    return answer;
}

Answer serve(Visit& visit, const zr::RequestCheatSendLog& request) {
    if (!request.can_execute())
        return zr::Request::error("");
    // The values are bound in the order of the table's columns, since the statement names none.
    visit.database.run("INSERT INTO logs VALUES (?, ?, ?, ?)", visit.sender.id, visit.now, request.message,
                       request.log);
    return make_intrusive<zr::ResponseOk>();
}

} // namespace server
