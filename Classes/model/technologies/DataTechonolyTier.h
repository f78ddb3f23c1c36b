#pragma once

#include "model/resources/DataPrice.h"

namespace zr {

/// What research costs throughout a tier. Entry i of each list leads from level i to the next.
class DataTechonolyTier : public Object {
public:
    std::string name;
    std::vector<DataPrice> levels;
    /// Seconds.
    std::vector<int> research_duration;

    ZR_CLASS(DataTechonolyTier, Object, name, levels, research_duration);
};

} // namespace zr
