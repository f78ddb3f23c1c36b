/*
 * Deletes the object with its last reference, so it must come from new.
 */
#include "base/RefCounted.h"

namespace engine {

void RefCounted::release() const {
    if (--_references == 0)
        delete this;
}

} // namespace engine
