#pragma once

#include <string>

namespace support {

/// The text of a file in assets/quarvel/data.
std::string readDataFile(const std::string& name);

/// Loads the game's own data.xml into the store.
void loadShippedData();

} // namespace support
