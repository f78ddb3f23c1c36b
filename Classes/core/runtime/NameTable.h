#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

/// One row of a constant table that gives values their names.
template <class T>
struct Named {
    std::string_view name;
    T value;
};

template <class T, std::size_t N>
constexpr std::optional<T> valueNamed(const Named<T> (&table)[N], std::string_view name) {
    for (const Named<T>& row : table) {
        if (row.name == name)
            return row.value;
    }
    return std::nullopt;
}

/// Empty for a value that the table lacks.
template <class T, std::size_t N>
constexpr std::string_view nameOf(const Named<T> (&table)[N], const T& value) {
    for (const Named<T>& row : table) {
        if (row.value == value)
            return row.name;
    }
    return {};
}
