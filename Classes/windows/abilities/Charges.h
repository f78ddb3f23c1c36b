#pragma once

#include <string>

namespace zr {
class DataAbility;
}

/// How many charges the player owns. Throws std::out_of_range for an ability outside the inventory.
int chargesOf(const zr::DataAbility* ability);

/// "x3"
std::string formatCharges(int count);
