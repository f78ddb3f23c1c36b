#pragma once

#include <map>
#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

/// The sound files that a unit file offers for each occasion.
class UnitSounds {
public:
    static constexpr std::string_view kShoot = "sound_shoot";
    static constexpr std::string_view kDeath = "sound_death";
    static constexpr std::string_view kAppearance = "sound_appearance";
    static constexpr std::string_view kSkills[] = {"sound_skill_0", "sound_skill_1"};

    void load(const pugi::xml_node& element);
    bool has(std::string_view key) const { return _paths.contains(key); }
    /// A random one of a key that it has.
    const std::string& pick(std::string_view key) const;

private:
    /// No list is empty.
    std::map<std::string_view, std::vector<std::string>> _paths;
};
