/*
 * Counts references through the base class and returns the new count.
 */
#include "model/framework/Object.h"

namespace zr {

int Object::retain() const {
    RefCounted::retain();
    return getReferenceCount();
}

int Object::release() const {
    // Worked out first, because the release may destroy this object.
    const int remaining = getReferenceCount() - 1;
    RefCounted::release();
    return remaining;
}

} // namespace zr
