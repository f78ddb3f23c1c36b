#pragma once

#include "base/IntrusivePtr.h"
#include "base/RefCounted.h"

namespace engine {

/// Keeps `object` alive until the end of the frame, by when somebody else should hold it.
void autorelease(IntrusivePtr<RefCounted> object);

/// Lets go of everything given to `autorelease`. The director does this after every frame.
void drainAutoreleasePool();

/// A new, initialised T; empty when its `init` fails.
template <class T, class... Arguments>
IntrusivePtr<T> make(Arguments&&... arguments) {
    auto object = make_intrusive<T>(std::forward<Arguments>(arguments)...);
    return object->init() ? object : nullptr;
}

/// As `make`, for a caller that keeps no handle: the object is autoreleased.
template <class T, class... Arguments>
T* create(Arguments&&... arguments) {
    const auto object = make<T>(std::forward<Arguments>(arguments)...);
    autorelease(object);
    return object.get();
}

} // namespace engine
