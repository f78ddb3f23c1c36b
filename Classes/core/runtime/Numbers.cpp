/*
 * Reads and writes numbers with `from_chars` and `to_chars`, which ignore the locale. Both parsers
 * go through `fromFirstSignificant` first, since `from_chars` takes neither leading blanks nor a
 * plus sign.
 */
#include "core/runtime/Numbers.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace {

std::string_view fromFirstSignificant(std::string_view text) {
    // In a blank text the search gives `npos`; `min` turns that into removing everything.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    // "+-5" keeps its plus, so it fails to parse and gives 0 instead of -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return text;
}

std::string formatAs(std::chars_format notation, double value, int precision) {
    char digits[400]; // the largest double has 309 digits
    return {digits, std::to_chars(std::begin(digits), std::end(digits), value, notation, precision).ptr};
}

} // namespace

int parseInt(std::string_view text) {
    text = fromFirstSignificant(text);
    int value = 0;
    // `from_chars` leaves `value` untouched when out of range, so the sign picks the limit.
    if (std::from_chars(text.begin(), text.end(), value).ec == std::errc::result_out_of_range)
        return text.starts_with('-') ? INT_MIN : INT_MAX;
    return value;
}

float parseFloat(std::string_view text) {
    text = fromFirstSignificant(text);
    float value = 0;
    std::from_chars(text.begin(), text.end(), value);
    // `from_chars` also accepts "inf" and "nan", which become 0 here.
    return std::isfinite(value) ? value : 0;
}

std::string formatFixed(double value, int decimals) {
    return formatAs(std::chars_format::fixed, value, decimals);
}

std::string formatGeneral(double value, int significantDigits) {
    return formatAs(std::chars_format::general, value, significantDigits);
}

int truncateToInt(double value) {
    // NaN is caught first because clamping does not remove it, and an out-of-range cast would be
    // undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

std::string toHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    // Unsigned, because a negative `char` would give a negative index; 0xAF gives "af".
    for (const unsigned char byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

std::optional<std::uint8_t> hexByteAt(std::string_view text, std::size_t position) {
    if (position + 2 > text.size())
        return std::nullopt;
    const char* digits = text.data() + position;
    std::uint8_t byte = 0;
    // Both digits must be consumed: "4g" stops after one and is refused.
    if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2)
        return std::nullopt;
    return byte;
}
