#pragma once

#include <string>

namespace zr {

/// Numbers that both ends of a battle must agree on.
class Constants {
public:
    static constexpr const char* TYPE = "Constants";
    /// Seconds after which a silent opponent counts as having left the room.
    static constexpr float PHOTON_PLAYER_TTL = 30.f;

    std::string get_type() const { return TYPE; }
    bool operator==(const Constants&) const = default;
};

} // namespace zr
