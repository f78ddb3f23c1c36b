#pragma once

#include "model/conditions/Condition.h"
#include "model/general/DataLocale.h"
#include "model/technologies/TechnologyTier.h"
#include "model/technologies/UpgradedTechnologyParameter.h"
#include "model/units/UnitFilter.h"

namespace zr {

/// What a technology adds to one parameter of the units that every filter accepts.
class DataTechnologyParameter : public Object {
public:
    std::vector<IntrusivePtr<UnitFilter>> filters;
    /// Entry i is the whole addition at level i + 1.
    std::vector<float> levels;

    ZR_CLASS(DataTechnologyParameter, Object, filters, levels);
};

class DataTechnologyVisual : public Object {
public:
    const DataLocale* locale_name = nullptr;
    const DataLocale* locale_desc = nullptr;
    std::string icon;

    ZR_CLASS(DataTechnologyVisual, Object, locale_name, locale_desc, icon);
};

/// One node of the research tree.
class DataTechnology : public Object {
public:
    std::string name;
    int max_level = 7;
    TechnologyTier tier;
    Conditions conditions;
    std::map<UpgradedTechnologyParameter, DataTechnologyParameter> parameters;
    DataTechnologyVisual visual;

    ZR_CLASS(DataTechnology, Object, name, max_level, tier, conditions, parameters, visual);
};

} // namespace zr
