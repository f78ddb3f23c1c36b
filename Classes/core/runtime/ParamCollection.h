#pragma once

#include "core/runtime/Conversions.h"

#include <map>
#include <string>
#include <string_view>

/// A small table of named texts that travels as one line: "a:1,b:x,flag". Inside a value the byte 0x01 stands for ",".
class ParamCollection : public std::map<std::string, std::string, std::less<>> {
public:
    using map::map;
    ParamCollection() = default;
    explicit ParamCollection(std::string_view text) { parse(text); }

    /// Adds the text's entries, over those of the same name.
    void parse(std::string_view text);

    bool isExist(std::string_view name) const { return contains(name); }
    std::string get(std::string_view name, std::string_view fallback = {}) const;

    template <class T>
    T get(std::string_view name, std::string_view fallback = {}) const {
        return strTo<T>(get(name, fallback));
    }

    std::string string() const;
};
