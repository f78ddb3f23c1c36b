#pragma once

#include "model/framework/Object.h"
#include "model/resources/Resource.h"

namespace zr {

/// An amount of each of some currencies.
class DataPrice : public Object {
public:
    std::map<Resource, int> resources;

    ZR_CLASS(DataPrice, Object, resources);
};

} // namespace zr
