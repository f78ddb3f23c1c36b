#pragma once

#include "model/general/DataLocale.h"

namespace zr {

class DataUnit;

class AreaInfoVisual : public Object {
public:
    const DataLocale* locale_name = nullptr;

    ZR_CLASS(AreaInfoVisual, Object, locale_name);
};

/// A battle area, named by its number; "0" is the training camp.
class DataAreaInfo : public Object {
public:
    std::string name;
    std::string pathToXml;
    int rating_to_inlock = 0;
    /// The units that this area adds to those of the areas before it.
    std::vector<const DataUnit*> availabled_units;
    AreaInfoVisual visual;
    /// Whether a coin decides who starts on the left in a battle against a bot.
    bool can_switch_side = true;

    ZR_CLASS(DataAreaInfo, Object, name, pathToXml, rating_to_inlock, availabled_units, visual, can_switch_side);
};

} // namespace zr
