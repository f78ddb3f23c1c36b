#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zr {

/// The entries of a macro's argument list as the preprocessor spells it ("a, b = 2"), without blanks.
std::vector<std::string> split_names(std::string_view list);

} // namespace zr
