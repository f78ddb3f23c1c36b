/*
 * Reads the scale and the seed from the environment at each call, with 1 for an unset variable.
 */
#include "abuse/Effort.h"

#include "core/runtime/Numbers.h"

#include <cstdlib>

namespace abuse {

namespace {

int setting(const char* name) {
    const char* text = std::getenv(name);
    return text ? parseInt(text) : 1;
}

} // namespace

int scaled(int count) {
    return count * setting("ABUSE_SCALE");
}

int seed() {
    return setting("ABUSE_SEED");
}

} // namespace abuse
