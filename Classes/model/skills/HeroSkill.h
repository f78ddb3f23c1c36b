#pragma once

#include "model/general/DataLocale.h"

namespace zr {

class HeroSkillVisual : public Object {
public:
    std::string icon_heroroom;
    std::string icon_gameplay_active;
    std::string icon_gameplay_non_active;
    const DataLocale* locale_name = nullptr;
    const DataLocale* locale_desc = nullptr;

    ZR_CLASS(HeroSkillVisual, Object, icon_heroroom, icon_gameplay_active, icon_gameplay_non_active, locale_name,
             locale_desc);
};

/// The points that a `ModelHero` has spent on one skill.
class HeroSkill : public Object {
public:
    int level = 0;
    HeroSkillVisual visual;

    ZR_CLASS(HeroSkill, Object, level, visual);
};

} // namespace zr
