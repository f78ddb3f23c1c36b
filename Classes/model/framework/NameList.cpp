/*
 * Splits a list at its commas and drops the blanks, so "a, b = 2" gives "a" and "b=2".
 */
#include "model/framework/NameList.h"

namespace zr {

std::vector<std::string> split_names(std::string_view list) {
    std::vector<std::string> names;
    bool startsName = true;
    for (const char letter : list) {
        if (letter == ',') {
            startsName = true;
        } else if (letter != ' ') {
            // An entry starts with its first letter, so a trailing comma adds none.
            if (startsName)
                names.emplace_back();
            startsName = false;
            names.back() += letter;
        }
    }
    return names;
}

} // namespace zr
