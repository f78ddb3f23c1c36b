#pragma once

#include "model/framework/Object.h"

namespace zr {

/// What a bot owns within a range of ratings.
class DataBotParameters : public Object {
public:
    std::string name;
    int rating_min = 0;
    int rating_max = 0;
    std::map<std::string, int> abilities_count;
    std::map<std::string, int> technologies_level;

    ZR_CLASS(DataBotParameters, Object, name, rating_min, rating_max, abilities_count, technologies_level);
};

} // namespace zr
