#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <vector>

namespace zr {

// Lookups for indices and keys that come from outside, or from data that may be short.

template <class T>
T entry_or(const std::vector<T>& list, std::int64_t index, const T& fallback = {}) {
    return index >= 0 && index < std::ssize(list) ? list[index] : fallback;
}

template <class Key, class T>
T value_or(const std::map<Key, T>& map, const Key& key, const T& fallback = {}) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

template <class T>
bool in_list(const std::vector<T>& list, const T& value) {
    return std::ranges::find(list, value) != list.end();
}

/// Removes the first occurrence, if there is one.
template <class T>
void list_remove(std::vector<T>& list, const T& value) {
    if (const auto found = std::ranges::find(list, value); found != list.end())
        list.erase(found);
}

} // namespace zr
