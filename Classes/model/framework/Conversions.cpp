/*
 * Draws random numbers and converts floats to and from text for the data model.
 */
#include "model/framework/Conversions.h"

#include "core/runtime/Numbers.h"
#include "core/runtime/Random.h"

#include <cstdint>

namespace zr {

float random_float() {
    return Random::unit();
}

int random_int(int min, int max) {
    // The subtraction is done in 64 bits, since a range from -2000000000 to 2000000000 would
    // overflow int.
    const std::int64_t span = std::int64_t{max} - min;
    return span < 1 ? min : static_cast<int>(min + Random::next() % span);
}

std::string floatToStr(float value) {
    constexpr int kSignificantDigits = 5;
    return formatGeneral(value, kSignificantDigits);
}

float strToFloat(std::string_view text) {
    return parseFloat(text);
}

} // namespace zr
