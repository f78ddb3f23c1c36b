#pragma once

#include <stdexcept>
#include <string>

/// The one exception that the game throws.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The call stack for failure reports; this platform has none to give.
std::string show_call_stack();

[[noreturn]] void failAssertion(const char* condition, const char* file, const char* function, int line);

/// The fatal assertion, in every build: prints where it failed and throws an `Exception`.
#define ASSERT(condition) ((condition) ? void() : failAssertion(#condition, __FILE__, __func__, __LINE__))
