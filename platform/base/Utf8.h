#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// The code points of a text; each malformed byte gives the replacement character.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view codePoints);

/// The number of characters, not of bytes.
std::size_t utf8Length(std::string_view text);

/// Empty when the text is malformed.
std::optional<std::u16string> utf8ToUtf16(std::string_view text);
std::optional<std::string> utf16ToUtf8(std::u16string_view text);

} // namespace engine
