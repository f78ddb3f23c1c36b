#pragma once

#include "model/framework/Object.h"

namespace zr {

/// A shown text. The localisation keeps `value` in the current language, so whoever points here follows it.
class DataLocale : public Object {
public:
    std::string name;
    std::string value;

    ZR_CLASS(DataLocale, Object, name, value);
};

} // namespace zr
