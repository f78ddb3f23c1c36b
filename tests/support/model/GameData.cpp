#include "support/model/GameData.h"

#include "base/Installation.h"
#include "model/DataStorage.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace support {

std::string readDataFile(const std::string& name) {
    const std::string path = engine::assetRoots().front() + "quarvel/data/" + name;
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("Cannot read " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

void loadShippedData() {
    zr::DataStorage::shared().initialize(readDataFile("data.xml"));
}

} // namespace support
