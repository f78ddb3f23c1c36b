#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Plain reading and writing of numbers: base 10 and a decimal point, whatever the locale.

/// The number that the text begins with, after blanks; 0 without one. One too large gives the nearest int.
int parseInt(std::string_view text);

/// The number that the text begins with, after blanks; 0 without one, or when no float can hold it.
float parseFloat(std::string_view text);

/// As "%.*f".
std::string formatFixed(double value, int decimals);

/// As "%.*g".
std::string formatGeneral(double value, int significantDigits);

/// Drops the fraction. Unlike a cast it bears any value: one too large gives the nearest int, and NaN gives 0.
int truncateToInt(double value);

/// Two lower-case digits for each byte.
std::string toHex(std::string_view bytes);

/// The byte that two hexadecimal digits at `position` spell.
std::optional<std::uint8_t> hexByteAt(std::string_view text, std::size_t position);
