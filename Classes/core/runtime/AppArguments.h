#pragma once

#include <map>
#include <string>

/// The command line as pairs of key and value; keys keep their "-".
class AppArguments {
public:
    static AppArguments inst;

    /// A repeated key takes the later value; a last key without a value is ignored.
    void parse(int argc, const char* const* argv);

    bool has(const std::string& key) const { return _values.contains(key); }
    /// Empty when the key was not given.
    std::string get(const std::string& key) const;

private:
    std::map<std::string, std::string> _values;
};
