/*
 * Reports a failed `ASSERT`: the place goes to stdout, flushed before the throw so that it
 * survives an uncaught exception, and again into the exception's text.
 */
#include "core/runtime/Exception.h"

#include "base/Format.h"

#include <cstdio>

std::string show_call_stack() {
    return "No";
}

void failAssertion(const char* condition, const char* file, const char* function, int line) {
    std::printf(" - FILE: %s\n - FUNC: %s\n - LINE: %d\n", file, function, line);
    std::fflush(stdout);
    throw Exception(engine::format("%s\nCall Stack:\n%s\nFILE: %s \nFUNC: %s \nLINE: %d", condition,
                                   show_call_stack().c_str(), file, function, line));
}
