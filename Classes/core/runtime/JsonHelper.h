#pragma once

#include <json/value.h>

#include <string>
#include <type_traits>

/// JSON text to values and back.
class JsonHelper {
public:
    /// Throws `Json::Exception` for a text that is no JSON; the empty text gives a null value.
    static Json::Value strToJson(const std::string& text);

    /// On one line.
    static std::string jsonToStr(const Json::Value& value);
};

template <class T>
T get(const Json::Value& json) {
    if constexpr (std::is_same_v<T, bool> || !std::is_integral_v<T>)
        return json.as<T>();
    else if constexpr (std::is_unsigned_v<T>)
        return static_cast<T>(sizeof(T) > sizeof(unsigned) ? json.asUInt64() : json.asUInt());
    else
        return static_cast<T>(sizeof(T) > sizeof(int) ? json.asInt64() : json.asInt());
}

template <class T>
void set(Json::Value& json, const T& value) {
    if constexpr (std::is_same_v<T, bool> || !std::is_integral_v<T>)
        json = value;
    else
        json = static_cast<std::conditional_t<std::is_unsigned_v<T>, Json::UInt64, Json::Int64>>(value);
}
