#pragma once

#include "model/general/DataLocale.h"
#include "model/units/UnitKind.h"

namespace zr {

class DataAbilityVisual : public Object {
public:
    std::string icon;
    std::string icon_art;
    std::string gameplay_icon;
    std::string gameplay_icon_disabled;
    const DataLocale* locale_name = nullptr;

    ZR_CLASS(DataAbilityVisual, Object, icon, icon_art, gameplay_icon, gameplay_icon_disabled, locale_name);
};

/// A one-shot battle item. What it does is the unit record of the same name; an empty slot holds the record "empty".
class DataAbility : public Object {
public:
    std::string name;
    bool empty = false;
    /// Gold for one charge.
    int cost = 0;
    UnitKind unit_kind;
    bool use_capsule_on_create = false;
    /// Seconds.
    float cooldown = 5;
    DataAbilityVisual visual;

    ZR_CLASS(DataAbility, Object, name, empty, cost, unit_kind, use_capsule_on_create, cooldown, visual);
};

} // namespace zr
