#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace realtime {

struct TableValue;

/// The typed key table that an event can carry. A key that is missing, or holds another type, reads as 0 or empty.
class Table {
public:
    using Key = std::variant<std::int16_t, std::string>;
    using Entries = std::map<Key, TableValue>;

    void setFloat(Key key, float value);
    void setShort(Key key, std::int16_t value);
    void setTable(Key key, Table value);

    float getFloat(const Key& key) const;
    std::int16_t getShort(const Key& key) const;
    const Table& getTable(const Key& key) const;

    /// The entries whose key and value are both 16-bit integers.
    std::map<std::int16_t, std::int16_t> shortPairs() const;

    const Entries& entries() const { return _entries; }
    Entries& entries() { return _entries; }

    bool operator==(const Table& other) const;

private:
    template <class T>
    const T* find(const Key& key) const;

    Entries _entries;
};

struct TableValue {
    std::variant<std::int16_t, float, Table> value;

    bool operator==(const TableValue&) const = default;
};

/// What an event carries.
using Payload = std::variant<std::string, Table>;

} // namespace realtime
