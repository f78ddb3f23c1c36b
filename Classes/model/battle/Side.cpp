/*
 * Converts Side to and from text through one table, so that both directions agree.
 */
#include "model/battle/Side.h"

#include "core/runtime/Exception.h"
#include "core/runtime/NameTable.h"

namespace {

// `unknown` is a row like the others, so its text converts without an assertion.
constexpr Named<Side> kSides[] = {
    {"player", Side::player}, {"opponent", Side::opponent}, {"neutral", Side::neutral},
    {"both", Side::both},     {"unknown", Side::unknown},
};

} // namespace

template <>
Side strTo(std::string_view text) {
    if (const auto side = valueNamed(kSides, text))
        return *side;
    ASSERT(0);
    return Side::unknown;
}

template <>
std::string toStr(Side value) {
    const std::string_view name = nameOf(kSides, value);
    // An empty name means that the value has no row in the table.
    if (name.empty())
        ASSERT(0);
    return std::string(name);
}
