/*
 * Looks up other players' profiles and carries a friendly battle from invitation to answer. The
 * inviter's request puts an invitation in the lobby, the invited player's heartbeat reports it,
 * that player's reply is written into it, and the inviter reads it by polling. The steps share
 * nothing but that lobby entry, so once it lapses or is replaced, the later ones find nothing.
 */
#include "server/game/services/Services.h"

#include "base/CaseFolding.h"

#include <algorithm>
#include <span>

namespace server {

namespace {

constexpr int kMostFound = 25;
/// Well above what a client asks for at once.
constexpr std::size_t kMostProfiles = 200;

std::map<int, IntrusivePtr<zr::UserProfile>> profilesOf(const Visit& visit, std::span<const int> ids) {
    std::map<int, IntrusivePtr<zr::UserProfile>> profiles;
    // The count is capped at the span's size because asking for more than it holds is undefined.
    // Of 250 ids the first 200 are looked up; unknown ids are left out and repeated ones share an
    // entry.
    for (const int id : ids.first(std::min(ids.size(), kMostProfiles))) {
        if (const auto player = visit.shownPlayer(id))
            profiles[id] = player->profile;
    }
    return profiles;
}

/// Names that hold the text in any case; whole names first.
std::vector<int> idsByName(const Visit& visit, const std::string& name) {
    // Both sides are case-folded, and instr takes % and _ literally, unlike LIKE. Ordering by
    // length brings whole names forward: "ann" finds "Ann" before "Joanna".
    Rows rows =
        visit.database.select("SELECT id FROM users WHERE instr(fold_case(name), ?) ORDER BY length(name), id LIMIT ?",
                              engine::foldCase(name), kMostFound);
    std::vector<int> ids;
    while (rows.next())
        ids.push_back(rows.integer(0));
    return ids;
}

} // namespace

Answer serve(Visit& visit, const zr::RequestUserProfiles& request) {
    auto answer = make_intrusive<zr::ResponseUserProfiles>();
    answer->profiles = profilesOf(visit, request.ids);
    return answer;
}

Answer serve(Visit& visit, const zr::RequestSearchUser& request) {
    auto answer = make_intrusive<zr::ResponseSearchProfiles>();
    // An empty name means a search by id. The temporary list lives until the full expression ends,
    // so the span over it stays valid during the call.
    answer->profiles = profilesOf(visit, request.profile_name.empty() ? std::vector{request.profile_id}
                                                                      : idsByName(visit, request.profile_name));
    return answer;
}

Answer serve(Visit& visit, const zr::RequestStatus& request) {
    visit.lobby.notePresence(visit.sender.id, request.scene, visit.now);
    auto answer = make_intrusive<zr::ResponseStatus>();
    const Lobby::Invitation* invitation = visit.lobby.unansweredInvitationTo(visit.sender.id);
    // An invitation from a blocked player stays in the lobby but isn't reported. Any other is
    // repeated at each heartbeat until it is answered, withdrawn, replaced or lapsed.
    if (invitation && !visit.sender.system_friends->has_blocked_user(invitation->inviter)) {
        answer->in_friend_battles_player_id = invitation->inviter;
        answer->in_friend_battles_time = invitation->time;
    }
    return answer;
}

Answer serve(Visit& visit, const zr::RequestFriendlyBattle& request) {
    const int inviter = visit.sender.id;
    const auto invited = visit.players.get_user(request.friend_id, zr::LockPolicy::READ);
    auto answer = make_intrusive<zr::ResponseFriendlyBattle>();
    answer->friend_id = request.friend_id;
    // The null check must stand before the id is read, and the next line relies on it: only when
    // not cancelled is there surely an invited player to ask.
    answer->canceled = request.cancel || !invited || invited->id == inviter || !request.can_execute();
    answer->blocked = !answer->canceled && invited->system_friends->has_blocked_user(inviter);
    // Either outcome also withdraws an invitation the sender had out to somebody else.
    if (answer->canceled || answer->blocked)
        visit.lobby.withdrawInvitation(inviter);
    else
        visit.lobby.invite(inviter, invited->id, visit.now);
    return answer;
}

Answer serve(Visit& visit, const zr::RequestWaitAnswerFriendlyBattle& request) {
    auto answer = make_intrusive<zr::ResponseWaitFriendlyBattle>();
    if (const Lobby::Invitation* invitation = visit.lobby.findInvitation(visit.sender.id, request.friend_id))
        answer->answer = invitation->answer;
    return answer;
}

Answer serve(Visit& visit, const zr::RequestAcceptFriendlyBattle& request) {
    // The roles are swapped here: the friend is the inviter and the sender the invited. If 3
    // invited 8, then 8 replies with friend id 3.
    Lobby::Invitation* invitation = visit.lobby.findInvitation(request.friend_id, visit.sender.id);
    if (invitation)
        invitation->answer = request.answer;
    auto answer = make_intrusive<zr::ResponseAcceptBattle>();
    answer->battle_request_exist = invitation != nullptr;
    return answer;
}

} // namespace server
