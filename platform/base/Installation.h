#pragma once

#include <string>
#include <vector>

namespace engine {

/// The folder that holds bin/ and share/, found from the running program. Like all folders here, it ends in "/".
std::string installFolder();

/// The folders that together are the assets: what people edit, then what the art script makes.
std::vector<std::string> assetRoots();

} // namespace engine
