/*
 * Turns messages into bytes and back by walking their types. `Writer` and `Reader` have matching
 * overloads that call one another for nested values, so a change to one needs the same change in
 * the other. A struct takes part through `fields()`, whose order is the order on the wire. Reading
 * stops at the first unsound value, and `decode` then gives no message at all.
 */
#include "realtime/Frames.h"

#include <bit>
#include <cmath>
#include <cstring>

// Numbers are little-endian; a text, list or map is its 32-bit length and then its items; a variant is the 8-bit index
// of its alternative and then that alternative.
static_assert(std::endian::native == std::endian::little);

namespace realtime {
namespace {

// Bounds the recursion that nested tables cause: a fourth level is read, a fifth is refused.
constexpr int kDeepestTable = 4;

template <class T>
concept Number = std::is_arithmetic_v<T> || std::is_enum_v<T>;

// `fields()` has to give a tuple of references, since `std::apply` both reads the members and
// fills them through it.
template <class T>
concept Record = requires(T record) {
    record.fields();
};

class Writer {
public:
    std::string bytes;

    template <Number T>
    void write(T number) {
        bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
    }
    // "hi" becomes 02 00 00 00 68 69.
    void write(const std::string& text) {
        writeLength(text);
        bytes += text;
    }
    template <class T>
    void write(std::vector<T>& list) {
        writeLength(list);
        for (T& item : list)
            write(item);
    }
    template <class Key, class Value>
    void write(std::map<Key, Value>& map) {
        writeLength(map);
        for (auto& [key, value] : map) {
            // Keys in a map are const, while most overloads take a reference that is not, hence
            // the copy.
            Key writable = key;
            write(writable);
            write(value);
        }
    }
    template <class... Alternatives>
    void write(std::variant<Alternatives...>& variant) {
        write(static_cast<std::uint8_t>(variant.index()));
        std::visit([this](auto& alternative) { write(alternative); }, variant);
    }
    template <Record T>
    void write(T& record) {
        // The comma fold runs from left to right, which fixes the order of the bytes.
        std::apply([&](auto&... fields) { (write(fields), ...); }, record.fields());
    }
    void write(Table& table) { write(table.entries()); }
    void write(TableValue& entry) { write(entry.value); }

private:
    void writeLength(const auto& container) { write(static_cast<std::uint32_t>(container.size())); }
};

/// Every `read` answers whether the bytes held a sound value.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _rest(bytes) {}

    bool atEnd() const { return _rest.empty(); }

    template <Number T>
    bool read(T& number) {
        if (_rest.size() < sizeof number)
            return false;
        // The bytes may lie at any address, so they are copied and not read through a cast
        // pointer.
        std::memcpy(&number, _rest.data(), sizeof number);
        _rest.remove_prefix(sizeof number);
        return true;
    }
    // A `bool` must not hold a raw byte such as 2, so the byte is read as a number and any value
    // but zero counts as true.
    bool read(bool& flag) {
        std::uint8_t byte = 0;
        const bool sound = read(byte);
        flag = byte != 0;
        return sound;
    }
    // Naming `read<float>` picks the template; a plain `read` would call this overload again
    // without end. Infinities and NaN are refused.
    bool read(float& number) { return read<float>(number) && std::isfinite(number); }
    bool read(std::string& text) {
        std::uint32_t length = 0;
        // The length is checked against what is left before anything is allocated.
        if (!read(length) || length > _rest.size())
            return false;
        text = _rest.substr(0, length);
        _rest.remove_prefix(length);
        return true;
    }
    template <class T>
    bool read(std::vector<T>& list) {
        return readItems([&] { return read(list.emplace_back()); });
    }
    template <class Key, class Value>
    bool read(std::map<Key, Value>& map) {
        return readItems([&] {
            Key key{};
            // The entry is created only after its key has proved sound.
            return read(key) && read(map[key]);
        });
    }
    template <class... Alternatives>
    bool read(std::variant<Alternatives...>& variant) {
        std::uint8_t wanted = 0;
        std::uint8_t index = 0;
        // Tries the alternatives in order while `index` counts up. For 2 the first two comparisons
        // fail and the third alternative is created and read. If that read fails, `index` has
        // moved on and nothing else matches; a number past the last alternative fails too.
        return read(wanted) && ((index++ == wanted && read(variant.template emplace<Alternatives>())) || ...);
    }
    template <Record T>
    bool read(T& record) {
        return std::apply([&](auto&... fields) { return (read(fields) && ...); }, record.fields());
    }
    bool read(Table& table) {
        // `_depth` goes down again even after a failure, so it counts tables inside one another
        // and not tables side by side.
        const bool sound = ++_depth <= kDeepestTable && read(table.entries());
        --_depth;
        return sound;
    }
    bool read(TableValue& entry) { return read(entry.value); }

private:
    // Every item takes at least a byte, so a false length runs out of bytes before it can cost much.
    bool readItems(const auto& readItem) {
        // The list grows item by item and reserves nothing for the claimed length.
        std::uint32_t length = 0;
        bool sound = read(length);
        for (; sound && length > 0; --length)
            sound = readItem();
        return sound;
    }

    std::string_view _rest;
    int _depth = 0;
};

} // namespace

// Takes a copy because `Writer` needs a message that is not const. The size is not checked here,
// though `decode` refuses anything above `kLargestFrame`.
template <class Message>
std::string encode(Message message) {
    Writer writer;
    writer.write(message);
    return std::move(writer.bytes);
}

template <class Message>
std::optional<Message> decode(std::string_view bytes) {
    Reader reader(bytes);
    Message message;
    // Bytes left over after a sound message also make it invalid.
    if (bytes.size() > kLargestFrame || !reader.read(message) || !reader.atEnd())
        return std::nullopt;
    return message;
}

// The template bodies are visible in this file alone, so a new kind of message needs its own lines
// here or it will not link.
template std::string encode(ClientFrame);
template std::string encode(RelayFrame);
template std::string encode(Payload);
template std::optional<ClientFrame> decode(std::string_view);
template std::optional<RelayFrame> decode(std::string_view);
template std::optional<Payload> decode(std::string_view);

} // namespace realtime
