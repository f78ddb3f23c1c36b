/*
 * Holds the display data of a currency, found by the same name as the Resource member.
 */
#pragma once

#include "model/general/DataLocale.h"

namespace zr {

class DataResourceVisual : public Object {
public:
    // Points to a record that this class does not own; null until set.
    const DataLocale* locale_name = nullptr;
    std::string icon_small;
    std::string icon_big;
    std::string icon;

    ZR_CLASS(DataResourceVisual, Object, locale_name, icon_small, icon_big, icon);
};

/// How a currency is shown.
class DataResource : public Object {
public:
    std::string name;
    DataResourceVisual visual;

    ZR_CLASS(DataResource, Object, name, visual);
};

} // namespace zr
