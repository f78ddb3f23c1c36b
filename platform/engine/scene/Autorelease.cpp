#include "engine/scene/Autorelease.h"

#include <vector>

namespace engine {

namespace {

std::vector<IntrusivePtr<RefCounted>>& pool() {
    // Never destroyed: at exit, what it holds could outlive the things that its destructors use.
    static auto* objects = new std::vector<IntrusivePtr<RefCounted>>;
    return *objects;
}

} // namespace

void autorelease(IntrusivePtr<RefCounted> object) {
    pool().push_back(std::move(object));
}

void drainAutoreleasePool() {
    // A destructor may autorelease something in its turn.
    while (!pool().empty())
        std::exchange(pool(), {});
}

} // namespace engine
