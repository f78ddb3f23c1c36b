/*
 * Turns asset names into paths and remembers the answers, and reads and replaces files. A relative
 * name goes through `_found` and then `search`; changing the roots or search paths, writing and
 * removing all empty that cache, since each can make an answer stale. Reading uses the same
 * lookup, while writing takes its path as given.
 */
#include "engine/files/Files.h"

#include "base/Installation.h"
#include "base/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string ifFile(const fs::path& path) {
    std::error_code ignored;
    // Normalising gives "a/../b.png" and "b.png" under one root the same text.
    return fs::is_regular_file(path, ignored) ? path.lexically_normal().string() : std::string();
}

} // namespace

Files::Files() : _roots(assetRoots()) {}

void Files::setRoots(std::vector<std::string> roots) {
    _roots = std::move(roots);
    _found.clear();
}

void Files::setSearchPaths(std::vector<std::string> paths) {
    _searchPaths = std::move(paths);
    _found.clear();
}

std::string Files::fullPath(const std::string& name) const {
    if (name.starts_with('/'))
        return ifFile(name);
    const auto known = _found.find(name);
    return known != _found.end() ? known->second : _found[name] = search(name);
}

std::string Files::search(const std::string& name) const {
    for (const std::string& searchPath : _searchPaths) {
        // Search paths outrank roots: with paths "hd", "" and roots A, B the order is A/hd, B/hd,
        // A, B.
        for (const std::string& root : _roots) {
            if (std::string path = ifFile(fs::path(root) / searchPath / name); !path.empty())
                return path;
        }
    }
    return {};
}

std::optional<std::string> Files::read(const std::string& name) const {
    std::ifstream file(fullPath(name), std::ios::binary);
    if (!file) {
        log("Cannot read %s", name.c_str());
        return std::nullopt;
    }
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

bool Files::write(const std::string& path, std::string_view content) {
    _found.clear();
    std::string draft = path + ".XXXXXX";
    // The draft lies beside its target, so the rename stays within one file system; mkostemp
    // creates it for the owner alone.
    const int file = mkostemp(draft.data(), O_CLOEXEC);
    if (file < 0)
        return false;
    const bool whole = ::write(file, content.data(), content.size()) == static_cast<ssize_t>(content.size());
    // `close` stands first so that the descriptor is released even after a short write.
    if (close(file) == 0 && whole && std::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    remove(draft);
    return false;
}

bool Files::createFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return !error;
}

bool Files::remove(const std::string& path) {
    _found.clear();
    std::error_code ignored;
    return fs::remove(path, ignored);
}

std::string Files::writablePath() const {
    // A relative XDG_DATA_HOME is ignored. Appending "" adds the final slash: "/data" becomes
    // "/data/".
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fs::path(data) / "";
    const char* home = std::getenv("HOME");
    return (home ? fs::path(home) : fs::temp_directory_path()) / ".local/share/";
}

} // namespace engine
