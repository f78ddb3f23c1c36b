#pragma once

#include <map>
#include <string>
#include <vector>

namespace content {

/// Lines such as "data.xml: chests/iron: has no reward".
using Problems = std::vector<std::string>;

/// Loads data.xml into the store with the game's own loader, and gives every mistake in it and in the language files.
Problems checkContent(const std::string& data, const std::map<std::string, std::string>& languageFiles);

/// Names one record in what it reports.
class Subject {
public:
    Subject(Problems& problems, const std::string& map, const std::string& key);

    /// Gives `holds`, for a rule on which others depend.
    bool require(bool holds, const std::string& otherwise) const;

private:
    Problems& _problems;
    std::string _place;
};

// The rules that the game's code relies on, checked on the loaded store.
void checkUnits(Problems& problems);
void checkRewards(Problems& problems);
void checkProgression(Problems& problems);

} // namespace content
