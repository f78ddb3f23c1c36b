#pragma once

#include <functional>

/// Every chance in the game is drawn here, from the platform's 48-bit generator.
namespace Random {

/// Draws lie in [0, kRange).
inline constexpr long kRange = 1L << 31;

long next();

/// One draw as a fraction in [0, 1).
float unit();

/// Seeds the generator with the current time, or with the fixed seed when one is set.
void reseed();

/// Seeds the generator now and at every `reseed`, so that a run can be repeated.
void fixSeed(long seed);

/// Takes the draws from `source` instead; an empty one brings the generator back.
void setSource(std::function<long()> source);

} // namespace Random
