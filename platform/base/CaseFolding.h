#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The text with each letter in one case, so that texts equal but for case compare equal, in every script: "Ёжик"
/// and "ёЖИК" fold alike. A character folds to one character ("ß" stays), so the text keeps its length in
/// characters; malformed bytes become the replacement character.
std::string foldCase(std::string_view utf8);

} // namespace engine
