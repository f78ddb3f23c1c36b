#pragma once

#include <string>
#include <string_view>

/// Escapes a whole address: "&", "=", "?" and "/" stay as they are.
std::string urlencode(std::string_view text);

/// Escapes one value of a query or a form, so that it can neither end its field nor add another.
std::string urlencodeValue(std::string_view text);

/// "+" stays a plus, and so does a "%" without two hexadecimal digits stay a "%".
std::string urldecode(std::string_view text);
