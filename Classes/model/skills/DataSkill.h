#pragma once

#include "model/general/DataLocale.h"
#include "model/technologies/UpgradedTechnologyParameter.h"

namespace zr {

class DataSkillVisual : public Object {
public:
    std::string icon_gameplay;
    std::string icon_heroroom;
    const DataLocale* locale_name = nullptr;
    const DataLocale* locale_desc = nullptr;
    const DataLocale* locale_desc_1 = nullptr;
    const DataLocale* locale_desc_2 = nullptr;

    ZR_CLASS(DataSkillVisual, Object, icon_gameplay, icon_heroroom, locale_name, locale_desc, locale_desc_1,
             locale_desc_2);
};

/// A hero's skill: unit parameters that grow with its level.
class DataSkill : public Object {
public:
    DataSkillVisual visual;
    std::map<UpgradedTechnologyParameter, float> base_parameters;
    /// Entry i is the whole addition at level i, counted from 0.
    std::map<UpgradedTechnologyParameter, std::vector<float>> upgraded_parameters;

    /// A level outside the parameter's list adds nothing to the base.
    float get_parameter(UpgradedTechnologyParameter parameter, int level) const;

    ZR_CLASS(DataSkill, Object, visual, base_parameters, upgraded_parameters);
};

/// A skill that the player triggers. Times are in seconds.
class DataSkillActive : public DataSkill {
public:
    float attack_shoot_prepare = 0;
    float duration = 0;
    float cooldown = 0;

    ZR_CLASS(DataSkillActive, DataSkill, attack_shoot_prepare, duration, cooldown);
};

} // namespace zr
