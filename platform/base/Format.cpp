/*
 * Formats into a buffer on the stack, and again into a string of the right size only when the text
 * does not fit.
 */
#include "base/Format.h"

#include <algorithm>
#include <cstdio>

namespace engine {

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

std::string formatList(const char* pattern, va_list arguments) {
    char shortText[256];
    va_list firstTry;
    // The first try uses up its list, so it gets a copy and leaves the original for the second.
    va_copy(firstTry, arguments);
    const std::size_t length = std::max(0, std::vsnprintf(shortText, sizeof shortText, pattern, firstTry));
    va_end(firstTry);
    if (length < sizeof shortText)
        return {shortText, length};

    std::string text(length, '\0');
    std::vsnprintf(text.data(), length + 1, pattern, arguments);
    return text;
}

} // namespace engine
