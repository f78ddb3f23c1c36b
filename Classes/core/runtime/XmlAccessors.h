/*
 * Reads and writes XML attributes as typed values. The type is matched at compile time: booleans,
 * integers and floats have their own branches, and other types go through `strTo` and `toStr`.
 */
#pragma once

#include "core/runtime/Conversions.h"
#include "core/runtime/Numbers.h"

#include <pugixml.hpp>

#include <type_traits>

/// An attribute's value; zero, false or empty when it is missing. Integers pass through 32 bits.
template <class T>
T get(pugi::xml_attribute attribute) {
    // The test for bool must come first, because `std::is_unsigned_v<bool>` is true and the next
    // branch would take it.
    if constexpr (std::is_same_v<T, bool>)
        return attribute.as_bool();
    else if constexpr (std::is_unsigned_v<T>)
        return static_cast<T>(attribute.as_uint());
    else if constexpr (std::is_integral_v<T>)
        return static_cast<T>(parseInt(attribute.value()));
    else if constexpr (std::is_same_v<T, float>)
        return parseFloat(attribute.value());
    else
        return strTo<T>(attribute.value());
}

// The fallback serves only a missing attribute. One that is present but empty is still converted.
template <class T>
T get(pugi::xml_node element, const char* name, const T& fallback = {}) {
    const pugi::xml_attribute attribute = element.attribute(name);
    return attribute ? ::get<T>(attribute) : fallback;
}

// The branches mirror those of `get`, so both directions treat a type alike. The attribute must
// already exist: pugixml ignores a write through an empty handle.
template <class T>
void set(pugi::xml_attribute attribute, const T& value) {
    constexpr int kFloatDigits = 6;
    if constexpr (std::is_same_v<T, bool>)
        attribute.set_value(value);
    else if constexpr (std::is_unsigned_v<T>)
        attribute.set_value(static_cast<unsigned>(value));
    else if constexpr (std::is_integral_v<T>)
        attribute.set_value(static_cast<int>(value));
    else if constexpr (std::is_same_v<T, float>)
        attribute.set_value(formatGeneral(value, kFloatDigits).c_str());
    else
        attribute.set_value(toStr(value).c_str());
}
