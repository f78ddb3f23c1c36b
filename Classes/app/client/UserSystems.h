#pragma once

#include "app/client/Model.h"

// Short ways into the player. Keep no result: the player is replaced whenever the server sends it whole.

inline zr::ModelUnit& cardOf(const zr::DataUnit* unit) {
    return *USER()->system_cards->units.at(unit->name);
}

inline const zr::SystemTechnologies& research() {
    return *USER()->system_technologies;
}
