#pragma once

#include <string>

namespace support {

/// The text of a file in assets/quarvel/data.
std::string readDataFile(const std::string& name);

/// Makes the store hold exactly the records that the game's own data.xml defines or refers to, whatever earlier tests
/// left in it. A record that the file defines and the store holds already is overwritten in place, so pointers to it
/// stay valid.
void loadShippedData();
/// Leaves the store as a fresh process finds it: without records. Pointers to records are left dangling.
void forgetGameData();

} // namespace support
