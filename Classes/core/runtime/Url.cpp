/*
 * Escapes and unescapes bytes as "%" and two hexadecimal digits. The two encoders differ only in
 * the punctuation they keep.
 */
#include "core/runtime/Url.h"

#include "core/runtime/Numbers.h"

namespace {

bool isAsciiAlphanumeric(char c) {
    // Bytes of a multibyte UTF-8 character fall outside these ranges, so each is escaped by
    // itself.
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string escapeAllBut(std::string_view kept, std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (isAsciiAlphanumeric(c) || kept.find(c) != std::string_view::npos)
            escaped += c;
        else
            escaped += '%' + toHex({&c, 1});
    }
    return escaped;
}

} // namespace

std::string urlencode(std::string_view text) {
    return escapeAllBut("-./_~&=?", text);
}

std::string urlencodeValue(std::string_view text) {
    return escapeAllBut("-./_~", text);
}

std::string urldecode(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "%41" appends "A" and moves on by three places, two here and one in the loop's own step.
        const auto byte = text[i] == '%' ? hexByteAt(text, i + 1) : std::nullopt;
        plain += byte ? static_cast<char>(*byte) : text[i];
        i += byte ? 2 : 0;
    }
    return plain;
}
