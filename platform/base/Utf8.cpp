/*
 * Converts between UTF-8, UTF-16 and code points, one character at a time. Decoding goes through
 * takeCodePoint, which shortens the caller's view on each call, so the loops end when the view is
 * empty; encoding goes through append. On bad input decodeUtf8 carries on, while the two UTF-16
 * conversions give up at the first error.
 */
#include "base/Utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;
constexpr char32_t kBeyondBasicPlane = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool isSurrogate(char32_t point) {
    return point >= kHighSurrogate && point < kSurrogatesEnd;
}

std::size_t encodedLength(char32_t point) {
    // Each comparison adds 0 or 1: 0x20AC passes the first two, so it takes 3 bytes.
    return 1 + (point >= 0x80) + (point >= 0x800) + (point >= kBeyondBasicPlane);
}

/// Takes the first character off a text that is not empty; takes one byte and gives nothing when it is malformed.
std::optional<char32_t> takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const std::size_t length = std::countl_one(lead);
    if (length == 0)
        return lead;
    // One leading 1 bit marks a continuation byte, which cannot begin a character.
    if (length == 1 || length > 4 || text.size() < length - 1)
        return std::nullopt;

    // For the lead 0xE2 the length is 3 and the mask 0x0F, which leaves 2 as the top bits.
    char32_t point = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        point = point << 6 | (byte & 0x3F);
    }
    // The length test turns down overlong forms: 0xC0 0x80 decodes to 0, which needs one byte, not
    // two.
    if (encodedLength(point) != length || isSurrogate(point) || point > kLastCodePoint)
        return std::nullopt;
    // The continuation bytes go only on success, so after a failure the next call starts right
    // behind the lead byte.
    text.remove_prefix(length - 1);
    return point;
}

void append(std::string& text, char32_t point) {
    const std::size_t length = encodedLength(point);
    // For length 3 the shift gives 0x1FE0, and the cast to char keeps the 0xE0.
    const unsigned leadMark = length == 1 ? 0 : 0xFF00 >> length;
    text += static_cast<char>(leadMark | point >> 6 * (length - 1));
    for (std::size_t rest = length - 1; rest > 0; --rest)
        text += static_cast<char>(0x80 | (point >> 6 * (rest - 1) & 0x3F));
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty())
        codePoints += takeCodePoint(text).value_or(kReplacementCharacter);
    return codePoints;
}

std::string encodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t point : codePoints)
        append(text, point);
    return text;
}

std::size_t utf8Length(std::string_view text) {
    return decodeUtf8(text).size();
}

std::optional<std::u16string> utf8ToUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const auto point = takeCodePoint(text);
        if (!point)
            return std::nullopt;
        if (*point < kBeyondBasicPlane) {
            units += static_cast<char16_t>(*point);
        } else {
            // 0x1F600 becomes 0xD83D 0xDE00.
            units += static_cast<char16_t>(kHighSurrogate + ((*point - kBeyondBasicPlane) >> 10));
            units += static_cast<char16_t>(kLowSurrogate + (*point & 0x3FF));
        }
    }
    return units;
}

std::optional<std::string> utf16ToUtf8(std::u16string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t point = text[i];
        if (isSurrogate(point)) {
            // A high surrogate at the very end pairs with 0, which the range test below refuses.
            const char32_t low = ++i < text.size() ? text[i] : 0;
            if (point >= kLowSurrogate || low < kLowSurrogate || low >= kSurrogatesEnd)
                return std::nullopt;
            point = kBeyondBasicPlane + ((point - kHighSurrogate) << 10) + (low - kLowSurrogate);
        }
        append(bytes, point);
    }
    return bytes;
}

} // namespace engine
