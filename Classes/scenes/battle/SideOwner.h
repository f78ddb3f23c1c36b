#pragma once

#include "model/battle/Side.h"

namespace zr {
class DataUnit;
class ModelUser;
} // namespace zr

/// The player whose upgrades a side fights with. Neutral units borrow the local player's.
zr::ModelUser& ownerOf(Side side);

/// A neutral camp gets the opponent's.
const zr::DataUnit* selectedHero(Side side);

/// The name that layouts use for the side's pictures. Throws std::out_of_range for a side that owns no units.
const std::string& colorOf(Side side);
