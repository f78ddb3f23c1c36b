#pragma once

#include "model/general/DataLocale.h"

namespace zr {

/// The level of one skill of a player's unit card.
class UnitSkill : public Object {
public:
    int level = 0;

    ZR_CLASS(UnitSkill, Object, level);
};

class UnitSkillVisual : public Object {
public:
    std::string icon_heroroom;
    std::string icon_gameplay_active;
    std::string icon_gameplay_non_active;
    const DataLocale* locale_name = nullptr;
    const DataLocale* locale_desc = nullptr;

    ZR_CLASS(UnitSkillVisual, Object, icon_heroroom, icon_gameplay_active, icon_gameplay_non_active, locale_name,
             locale_desc);
};

} // namespace zr
