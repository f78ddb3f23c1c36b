/*
 * Holds presence, invitations and searches in memory, each keyed by the user who caused it, so a
 * new entry replaces that user's last one. The lookups don't look at the time: they rely on the
 * lapsed entries having been dropped first, which the server does before it serves a request.
 * There is no locking here; the server's one-at-a-time rule covers it.
 */
#include "server/game/Lobby.h"

#include "model/general/DataParams.h"

namespace server {

using zr::DataParams;

void Lobby::forgetLapsed(int now) {
    // Presence stores its end, the other two their start. With a span of 30, presence noted at 100
    // ends at 130 and is dropped from 131 on.
    std::erase_if(_present, [now](const auto& entry) { return entry.second.until < now; });
    std::erase_if(_invitations,
                  [now](const auto& entry) { return now - entry.second.time > DataParams::TIME_FRIENDLY_BATTLE_TTL; });
    std::erase_if(_searches,
                  [now](const auto& entry) { return now - entry.second.time > DataParams::TIME_ONLINE_TTL; });
}

void Lobby::notePresence(int user, zr::CurrentScene scene, int now) {
    // In battle the heartbeat comes a second after the usual span has lapsed.
    if (scene == zr::CurrentScene::battle)
        _present[user] = {zr::OnlineStatus::in_battle, now + 2 * DataParams::TIME_ONLINE_TTL};
    else
        _present[user] = {zr::OnlineStatus::online, now + DataParams::TIME_ONLINE_TTL};
}

zr::OnlineStatus Lobby::statusOf(int user) const {
    const auto found = _present.find(user);
    return found == _present.end() ? zr::OnlineStatus(zr::OnlineStatus::offline) : found->second.status;
}

void Lobby::invite(int inviter, int invited, int now) {
    // Inviting somebody else drops the earlier invitation, and inviting the same player again
    // wipes any answer already given.
    _invitations[inviter] = {inviter, invited, now, zr::BattleAnswer::none};
}

void Lobby::withdrawInvitation(int inviter) {
    _invitations.erase(inviter);
}

Lobby::Invitation* Lobby::findInvitation(int inviter, int invited) {
    const auto found = _invitations.find(inviter);
    // The invited player must match too, as the inviter may have turned to another. The pointer
    // leads into the map, so an answer written through it is kept.
    return found != _invitations.end() && found->second.invited == invited ? &found->second : nullptr;
}

const Lobby::Invitation* Lobby::unansweredInvitationTo(int invited) const {
    for (const auto& [inviter, invitation] : _invitations) {
        // The map is ordered by inviter, so of several open invitations the one from the lowest id
        // is found.
        if (invitation.invited == invited && invitation.answer == zr::BattleAnswer::none)
            return &invitation;
    }
    return nullptr;
}

void Lobby::startSearch(const Search& search) {
    _searches[search.user] = search;
}

void Lobby::endSearch(int user) {
    _searches.erase(user);
}

std::optional<Lobby::Search> Lobby::searchOfAnother(int user) const {
    for (const auto& [searcher, search] : _searches) {
        if (searcher != user)
            return search;
    }
    return std::nullopt;
}

} // namespace server
