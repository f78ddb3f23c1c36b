/*
 * Draws numbers from a scripted source if one is set and otherwise from the platform's generator.
 * `unit` goes through `next`, so a script steers fractions too, while seeding affects the
 * generator alone.
 */
#include "core/runtime/Random.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>

namespace Random {
namespace {

std::function<long()> scriptedSource;
std::optional<long> fixedSeed;

} // namespace

long next() {
    return scriptedSource ? scriptedSource() : lrand48();
}

float unit() {
    // The highest draws would round up to 1 as floats.
    constexpr float kJustBelowOne = 0x1.fffffep-1f;
    // The draw 2147483647 becomes 2147483648 as a float, and the quotient would be exactly 1.
    return std::min(static_cast<float>(next()) / static_cast<float>(kRange), kJustBelowOne);
}

void reseed() {
    srand48(fixedSeed.value_or(std::time(nullptr)));
}

void fixSeed(long seed) {
    fixedSeed = seed;
    reseed();
}

void setSource(std::function<long()> source) {
    scriptedSource = std::move(source);
}

} // namespace Random
