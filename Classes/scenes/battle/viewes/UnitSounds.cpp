/*
 * Reads lists of sound paths from a unit file's attributes, one for each known key, and picks from
 * them at random.
 */
#include "scenes/battle/viewes/UnitSounds.h"

#include "core/runtime/Random.h"
#include "core/runtime/Split.h"

#include <pugixml.hpp>

void UnitSounds::load(const pugi::xml_node& element) {
    for (const std::string_view key : {kShoot, kDeath, kAppearance, kSkills[0], kSkills[1]}) {
        auto paths = split(element.attribute(std::string(key).c_str()).value());
        // An empty list would make pick take a remainder by zero.
        if (paths.empty())
            _paths.erase(key);
        else
            _paths[key] = std::move(paths);
    }
}

const std::string& UnitSounds::pick(std::string_view key) const {
    const auto& paths = _paths.at(key);
    return paths[Random::next() % paths.size()];
}
