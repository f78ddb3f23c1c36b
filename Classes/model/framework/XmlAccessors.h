#pragma once

#include "core/runtime/XmlAccessors.h"

namespace zr {

// The data model reads and writes a single attribute as the runtime does.
using ::get;
using ::set;

} // namespace zr
