/*
 * Keeps the command line in one process-wide map.
 */
#include "core/runtime/AppArguments.h"

AppArguments AppArguments::inst;

void AppArguments::parse(int argc, const char* const* argv) {
    // Skips the program's name; "-a 1 -b" stores only "-a".
    for (int i = 1; i + 1 < argc; i += 2)
        _values[argv[i]] = argv[i + 1];
}

std::string AppArguments::get(const std::string& key) const {
    return has(key) ? _values.at(key) : std::string();
}
