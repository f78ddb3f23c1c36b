#pragma once

#include <string>
#include <vector>

namespace xmlLoader::macros {

// Global named texts, written "@{name}". They stay set until they are set again.

void set(const std::string& name, const std::string& value);
/// Each text but the last is a name, with the next text as its value.
void set(const std::vector<std::string>& texts);
/// A name that is not set stands for itself, after `detectFormulas`.
std::string get(const std::string& name);
void erase(const std::string& name);
void clear();

/// Expands the macros, and those in their values. What nests too deep or grows too long stays as it is written.
std::string parse(const std::string& text);
/// Replaces the first "randint(a,b)" by a draw from a to b, both included.
std::string detectFormulas(const std::string& text);

} // namespace xmlLoader::macros
