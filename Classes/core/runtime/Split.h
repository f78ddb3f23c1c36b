#pragma once

#include "core/runtime/Conversions.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The pieces between delimiters. Empty pieces stay, except a last one: "" gives none and "a," gives one.
std::vector<std::string> split(std::string_view text, char delimiter = ',');

/// Appends the pieces to a list or a vector.
template <class Container>
void split(Container& pieces, std::string_view text, char delimiter) {
    for (std::string& piece : split(text, delimiter))
        pieces.push_back(std::move(piece));
}

/// Appends the pieces, each read as a T.
template <class T, template <class...> class Container>
void split_t(Container<T>& values, std::string_view text, char delimiter = ',') {
    for (const std::string& piece : split(text, delimiter))
        values.push_back(strTo<T>(piece));
}

/// What stands before and after the first `separator`; nothing without one.
std::optional<std::pair<std::string_view, std::string_view>> splitAtFirst(std::string_view text,
                                                                          std::string_view separator);

/// Erases every text that equals `value`.
template <template <class...> class Container>
void remove(Container<std::string>& texts, std::string_view value) {
    texts.erase(std::remove(texts.begin(), texts.end(), value), texts.end());
}
