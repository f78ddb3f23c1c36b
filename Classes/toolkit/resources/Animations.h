#pragma once

#include "engine/actions/Animation.h"

#include <string>

// Frame animations that play once in `duration` seconds. Each is empty when it has no frames or one cannot be found.

IntrusivePtr<engine::Animation> createAnimation(const std::vector<std::string>& frameNames, float duration);
IntrusivePtr<engine::Animation> createAnimation(const std::string& folder, std::vector<std::string> names,
                                                const std::string& extension, float duration);
/// The numbers are padded to the length of the longer bound.
IntrusivePtr<engine::Animation> createAnimation(const std::string& folder, int first, int last,
                                                const std::string& extension, float duration);

/// From `first` to `last`, up or down, with leading zeros.
std::vector<std::string> paddedNumbers(int first, int last, std::size_t digits);
