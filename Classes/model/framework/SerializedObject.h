#pragma once

#include "model/framework/Object.h"

namespace zr {

/// The smallest registered class: an element with nothing in it.
class SerializedObject : public Object {
public:
    ZR_CLASS(SerializedObject, Object);
};

} // namespace zr
