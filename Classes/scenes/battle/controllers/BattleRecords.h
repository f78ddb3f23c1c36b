#pragma once

#include "model/DataStorage.h"

// Each throws std::out_of_range for what the game data lacks.

inline const zr::DataUnit* unitRecord(const std::string& name) {
    return zr::DataStorage::shared().get<zr::DataUnit>(name);
}

inline const zr::DataUnitsDictionary& unitsDictionary() {
    return *zr::DataStorage::shared().get<zr::DataUnitsDictionary>(zr::DataUnitsDictionary::DEFAULT);
}
