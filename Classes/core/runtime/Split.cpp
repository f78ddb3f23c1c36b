/*
 * Cuts texts at a delimiter, either into owned copies of all the pieces or into two views around
 * the first separator.
 */
#include "core/runtime/Split.h"

std::vector<std::string> split(std::string_view text, char delimiter) {
    std::vector<std::string> pieces;
    // "a,,b" gives "a", "" and "b". After "a," nothing is left, so the loop ends without a last
    // empty piece.
    while (!text.empty()) {
        const std::size_t end = text.find(delimiter);
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return pieces;
}

std::optional<std::pair<std::string_view, std::string_view>> splitAtFirst(std::string_view text,
                                                                          std::string_view separator) {
    const std::size_t position = text.find(separator);
    if (position == std::string_view::npos)
        return std::nullopt;
    // Both views point into the caller's text, which must outlive them.
    return std::pair(text.substr(0, position), text.substr(position + separator.size()));
}
