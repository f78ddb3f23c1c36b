/*
 * Turns the one-line form into map entries and back. `parse` cuts at commas and then at the first
 * colon, so a value may hold colons of its own; its commas travel as 0x01, which `parse` and
 * `string` swap in opposite directions.
 */
#include "core/runtime/ParamCollection.h"

#include "core/runtime/Split.h"

#include <algorithm>

namespace {

constexpr char kEscapedComma = '\x01';

std::string replaced(std::string text, char from, char to) {
    std::replace(text.begin(), text.end(), from, to);
    return text;
}

} // namespace

void ParamCollection::parse(std::string_view text) {
    for (const std::string_view entry : split(text, ',')) {
        // An entry without a colon is a name with an empty value: "a:1,flag" gives "1" under "a"
        // and "" under "flag".
        const auto [name, value] = splitAtFirst(entry, ":").value_or(std::pair(entry, std::string_view()));
        if (!name.empty())
            insert_or_assign(std::string(name), replaced(std::string(value), kEscapedComma, ','));
    }
}

std::string ParamCollection::get(std::string_view name, std::string_view fallback) const {
    const auto entry = find(name);
    return entry != end() ? entry->second : std::string(fallback);
}

std::string ParamCollection::string() const {
    std::string text;
    for (const auto& [name, value] : *this) {
        // The map's order decides the line, so equal tables give equal texts whatever the order of
        // insertion.
        text += text.empty() ? name : "," + name;
        if (!value.empty())
            text += ":" + replaced(value, ',', kEscapedComma);
    }
    return text;
}
