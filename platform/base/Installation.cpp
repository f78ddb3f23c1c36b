/*
 * Derives the folders from the running program's path, as Linux reports it: /opt/game/bin/app
 * gives /opt/game/.
 */
#include "base/Installation.h"

#include <filesystem>

namespace engine {

std::string installFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().string() + "/";
}

std::vector<std::string> assetRoots() {
    const std::string share = installFolder() + "share/";
    return {share + "authored/", share + "generated/"};
}

} // namespace engine
