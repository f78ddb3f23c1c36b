#pragma once

#include "model/resources/Resource.h"

#include <string>

/// Reports a purchase to both analytics services: `source` to the one, the item's type and id to the other.
void reportSpending(zr::Resource currency, int amount, const std::string& source, const char* itemType,
                    const std::string& itemId);
