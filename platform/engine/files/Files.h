#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// Finds assets by name, and reads and writes files. A name is tried in each search path under each root; a path that
/// begins with "/" stands for itself.
class Files {
public:
    Files();

    /// At first, the installation's asset roots.
    void setRoots(std::vector<std::string> roots);
    /// At first, only the roots themselves.
    void setSearchPaths(std::vector<std::string> paths);

    /// The same text for every name of one file; empty when there is no such file.
    std::string fullPath(const std::string& name) const;
    bool exists(const std::string& name) const { return !fullPath(name).empty(); }

    /// The bytes of a file. A missing one is logged.
    std::optional<std::string> read(const std::string& name) const;

    /// The file is replaced in one step, so nobody ever finds half of it, and only its owner may read it.
    bool write(const std::string& path, std::string_view content);
    bool createFolder(const std::string& path);
    bool remove(const std::string& path);

    /// The user's data folder, ending in "/".
    std::string writablePath() const;

private:
    std::string search(const std::string& name) const;

    std::vector<std::string> _roots;
    std::vector<std::string> _searchPaths{""};
    /// Misses are kept too: every image that is set asks for its atlas.
    mutable std::unordered_map<std::string, std::string> _found;
};

} // namespace engine
