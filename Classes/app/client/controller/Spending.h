#pragma once

#include "model/resources/Resource.h"

#include <string>

namespace zr {
class DataParams;
}

/// The game's global parameters.
const zr::DataParams& defaultParams();

/// Reports a purchase to both analytics services: `source` to the one, the item's type and id to the other.
void reportSpending(zr::Resource currency, int amount, const std::string& source, const char* itemType,
                    const std::string& itemId);
