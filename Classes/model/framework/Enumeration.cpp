/*
 * Builds a table of names and numbers from an enumeration's declaration, then uses it for lookups
 * and the XML form. Lookups go in order of declaration, so of two members with one number the
 * first gives the name.
 */
#include "model/framework/Enumeration.h"

#include "core/runtime/XmlAccessors.h"
#include "model/framework/NameList.h"

namespace zr {

EnumerationMembers::EnumerationMembers(std::string_view declaration) {
    int number = 0;
    for (const std::string& member : split_names(declaration)) {
        const std::size_t sign = member.find('=');
        // An explicit number restarts the count: "a, b = 4, c" gives 0, 4 and 5.
        if (sign != std::string::npos)
            number = parseInt(member.substr(sign + 1));
        _rows.push_back({member.substr(0, sign), number++});
    }
}

std::optional<int> EnumerationMembers::number_of(std::string_view name) const {
    for (const Row& row : _rows) {
        if (row.name == name)
            return row.number;
    }
    return std::nullopt;
}

const std::string& EnumerationMembers::name_of(int number) const {
    static const std::string nameless;
    for (const Row& row : _rows) {
        if (row.number == number)
            return row.name;
    }
    return nameless;
}

void EnumerationMembers::write(const pugi::xml_node& element, int number) const {
    // A missing attribute stands for the first member, which read falls back on. Both need a
    // declaration with at least one member.
    if (number != _rows.front().number)
        ::set(pugi::xml_node(element).append_attribute("value"), number);
}

int EnumerationMembers::read(const pugi::xml_node& element) const {
    return ::get(element, "value", _rows.front().number);
}

} // namespace zr
