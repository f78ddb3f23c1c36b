#pragma once

#include "model/friends/FriendMessages.h"
#include "model/player/AccountMessages.h"

#include <optional>

namespace server {

/// Who is online, searching or invited. All of it lapses within minutes, so none of it is stored.
class Lobby {
public:
    struct Invitation {
        int inviter;
        int invited;
        int time;
        zr::BattleAnswer answer;
    };

    struct Search {
        int user;
        int area;
        int time;
    };

    void forgetLapsed(int now);

    void notePresence(int user, zr::CurrentScene scene, int now);
    zr::OnlineStatus statusOf(int user) const;

    /// A player has one invitation out at a time.
    void invite(int inviter, int invited, int now);
    void withdrawInvitation(int inviter);
    /// Both give null when there is none.
    Invitation* findInvitation(int inviter, int invited);
    const Invitation* unansweredInvitationTo(int invited) const;

    void startSearch(const Search& search);
    void endSearch(int user);
    std::optional<Search> searchOfAnother(int user) const;

private:
    struct Presence {
        zr::OnlineStatus status;
        int until;
    };

    std::map<int, Presence> _present;
    std::map<int, Invitation> _invitations;
    std::map<int, Search> _searches;
};

} // namespace server
