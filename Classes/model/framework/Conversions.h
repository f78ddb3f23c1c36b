#pragma once

#include "core/runtime/Conversions.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace zr {

// The data model's draws and text forms. Its floats differ from the runtime's: five significant digits, no ranges.

/// In [0, 1).
float random_float();
/// In [min, max); `min`, with no draw, when that holds nothing.
int random_int(int min, int max);

inline bool string_empty(const std::string& text) {
    return text.empty();
}

inline int string_size(const std::string& text) {
    return static_cast<int>(text.size());
}

using ::boolToStr;
using ::intToStr;
using ::strToBool;
using ::strToInt;

std::string floatToStr(float value);
float strToFloat(std::string_view text);

/// Wider integers pass through 32 bits.
template <class T>
T strTo(std::string_view text) {
    if constexpr (std::is_same_v<T, float>)
        return strToFloat(text);
    else
        return ::strTo<T>(text);
}

template <class T>
std::string toStr(T value) {
    if constexpr (std::is_same_v<T, float>)
        return floatToStr(value);
    else
        return ::toStr<T>(value);
}

} // namespace zr
