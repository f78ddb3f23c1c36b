#pragma once

#include "model/framework/AttributeForms.h"
#include "model/framework/Factory.h"

namespace zr {

// The kinds of member that are a child element: values, handles, lists and maps.

template <class T>
inline constexpr bool kIsHandle = false;
template <class T>
inline constexpr bool kIsHandle<IntrusivePtr<T>> = true;

/// Reads an object that was built for a handle. False when there is none, or when it lies so deep that only a text
/// meant to exhaust the stack would put it there.
bool read_built(pugi::xml_node element, const char* type, Object* object);

/// The children that are elements, in document order.
std::vector<pugi::xml_node> elements_in(pugi::xml_node parent);

/// For the audit: an entry of a list or a map holds nothing but its key and its value.
void audit_entry(pugi::xml_node entry, bool hasKey, bool valueIsAttribute);

template <class T>
IntrusivePtr<T> read_handle(pugi::xml_node element, const char* type) {
    IntrusivePtr<T> object = Factory::shared().build<T>(type);
    return read_built(element, type, object.get()) ? object : nullptr;
}

template <class T>
void write_named(pugi::xml_node parent, const char* name, const T& value);
template <class T>
void read_named(pugi::xml_node parent, const char* name, T& value);

inline void write_element(pugi::xml_node element, const Object& value) {
    value.serialize(element);
}

inline void read_element(pugi::xml_node element, Object& value) {
    value.deserialize(element);
}

template <class T>
void write_element(pugi::xml_node element, const std::vector<T>& list) {
    for (const T& entry : list) {
        if constexpr (kIsHandle<T>) {
            if (entry)
                entry->serialize(element.append_child(entry->get_type().c_str()));
        } else if constexpr (AttributeKind<T>) {
            write_attribute(element.append_child(Reference<T> ? "data" : "item"), "value", entry);
        } else {
            write_element(element.append_child("item"), entry);
        }
    }
}

template <class T>
void read_element(pugi::xml_node element, std::vector<IntrusivePtr<T>>& list) {
    for (const pugi::xml_node child : elements_in(element)) {
        if (IntrusivePtr<T> entry = read_handle<T>(child, child.name()))
            list.push_back(std::move(entry));
    }
}

template <class T>
void read_element(pugi::xml_node element, std::vector<T>& list) {
    for (const pugi::xml_node child : elements_in(element)) {
        T entry{};
        if constexpr (AttributeKind<T>) {
            audit_entry(child, false, true);
            read_attribute(child, "value", entry);
        } else {
            read_element(child, entry);
        }
        list.push_back(std::move(entry));
    }
}

template <class Key, class T>
void write_element(pugi::xml_node element, const std::map<Key, T>& map) {
    for (const auto& [key, value] : map) {
        const pugi::xml_node pair = element.append_child("pair");
        write_attribute(pair, "key", key);
        write_named(pair, "value", value);
    }
}

/// An entry that exists is overwritten in place: references into the store's maps rely on it.
template <class Key, class T>
void read_element(pugi::xml_node element, std::map<Key, T>& map) {
    for (const pugi::xml_node pair : elements_in(element)) {
        audit_entry(pair, true, AttributeKind<T>);
        Key key{};
        T value{};
        read_attribute(pair, "key", key);
        read_named(pair, "value", value);
        map.insert_or_assign(std::move(key), std::move(value));
    }
}

template <class T>
void read_held(pugi::xml_node element, IntrusivePtr<T>& handle) {
    if (element)
        handle = read_handle<T>(element, element.attribute("type").value());
}

/// Writes a value of any kind under `name`.
template <class T>
void write_named(pugi::xml_node parent, const char* name, const T& value) {
    if constexpr (AttributeKind<T>) {
        write_attribute(parent, name, value);
    } else if constexpr (kIsHandle<T>) {
        if (!value)
            return;
        const pugi::xml_node element = parent.append_child(name);
        write_attribute(element, "type", value->get_type());
        value->serialize(element);
    } else {
        write_element(parent.append_child(name), value);
    }
}

template <class T>
void read_named(pugi::xml_node parent, const char* name, T& value) {
    if constexpr (AttributeKind<T>)
        read_attribute(parent, name, value);
    else if constexpr (kIsHandle<T>)
        read_held(parent.child(name), value);
    else
        read_element(parent.child(name), value);
}

} // namespace zr
