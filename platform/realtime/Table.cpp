/*
 * Keeps values of three types under keys that are either a 16-bit integer or a string. The setters
 * create an entry or overwrite it, whatever type it held before, and the getters share one typed
 * lookup.
 */
#include "realtime/Table.h"

#include <utility>

namespace realtime {

// A missing key and a value of another type both give null, which the getters turn into their
// defaults. The integer 5 and the string "5" are different keys.
template <class T>
const T* Table::find(const Key& key) const {
    const auto entry = _entries.find(key);
    return entry != _entries.end() ? std::get_if<T>(&entry->second.value) : nullptr;
}

void Table::setFloat(Key key, float value) {
    _entries[std::move(key)].value = value;
}
void Table::setShort(Key key, std::int16_t value) {
    _entries[std::move(key)].value = value;
}
void Table::setTable(Key key, Table value) {
    _entries[std::move(key)].value = std::move(value);
}

float Table::getFloat(const Key& key) const {
    const auto* value = find<float>(key);
    return value ? *value : 0;
}

std::int16_t Table::getShort(const Key& key) const {
    const auto* value = find<std::int16_t>(key);
    return value ? *value : std::int16_t{};
}

const Table& Table::getTable(const Key& key) const {
    // The result is a reference, so the fallback must outlive the call; one static table serves
    // every miss.
    static const Table empty;
    const auto* value = find<Table>(key);
    return value ? *value : empty;
}

std::map<std::int16_t, std::int16_t> Table::shortPairs() const {
    std::map<std::int16_t, std::int16_t> pairs;
    for (const auto& [key, entry] : _entries) {
        const auto* number = std::get_if<std::int16_t>(&key);
        const auto* value = std::get_if<std::int16_t>(&entry.value);
        // From {1: 2, "a": 3, 4: 1.5f} only {1: 2} comes out.
        if (number && value)
            pairs.emplace(*number, *value);
    }
    return pairs;
}

bool Table::operator==(const Table& other) const {
    return _entries == other._entries;
}

} // namespace realtime
