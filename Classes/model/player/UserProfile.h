#pragma once

#include "model/framework/Enumeration.h"
#include "model/framework/Object.h"

namespace zr {

ZR_ENUMERATION(OnlineStatus, online = 1, offline = 2, in_battle = 4);

/// What other players may see of a player.
class UserProfile : public Object {
public:
    std::string name;
    /// True until the player chooses a name.
    bool is_base_name = true;
    int win_counter = 0;
    int game_counter = 0;
    /// The server fills this and the status when it serves a profile; no rule keeps them.
    int rating = 0;
    OnlineStatus online_status;
    std::string facebook_id;
    /// Not written: when the client cached the profile.
    int received_time = 0;

    ZR_CLASS(UserProfile, Object, name, is_base_name, win_counter, game_counter, rating, online_status, facebook_id);
};

} // namespace zr
