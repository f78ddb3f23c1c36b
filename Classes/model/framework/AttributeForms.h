#pragma once

#include "model/DataStorage.h"
#include "model/framework/Enumeration.h"
#include "model/framework/ReadingAudit.h"

#include <pugixml.hpp>

#include <concepts>
#include <type_traits>

namespace zr {

// The kinds of member that are one attribute. `read_attribute` leaves a scalar as it is when the attribute is missing.

template <class T>
concept Scalar =
    std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, bool> || std::same_as<T, std::string>;

template <class T>
concept Enumerated = std::derived_from<T, Enumeration<T>>;

/// A constant pointer to a record of the store.
template <class T>
concept Reference = std::is_pointer_v<T>;

template <class T>
concept AttributeKind = Scalar<T> || Enumerated<T> || Reference<T>;

void write_attribute(pugi::xml_node element, const char* name, int value);
void write_attribute(pugi::xml_node element, const char* name, float value);
void write_attribute(pugi::xml_node element, const char* name, bool value);
void write_attribute(pugi::xml_node element, const char* name, const std::string& value);

void read_attribute(pugi::xml_node element, const char* name, int& value);
void read_attribute(pugi::xml_node element, const char* name, float& value);
void read_attribute(pugi::xml_node element, const char* name, bool& value);
void read_attribute(pugi::xml_node element, const char* name, std::string& value);

/// The number of the member that the attribute names, else `fallback`.
int read_member(pugi::xml_node element, const char* name, const EnumerationMembers& members, int fallback);

template <Enumerated T>
void write_attribute(pugi::xml_node element, const char* name, const T& value) {
    write_attribute(element, name, value.str());
}

template <Enumerated T>
void read_attribute(pugi::xml_node element, const char* name, T& value) {
    value = T(read_member(element, name, T::members(), value));
}

template <class Record>
void write_attribute(pugi::xml_node element, const char* name, const Record* record) {
    write_attribute(element, name, record ? record->name : std::string());
}

template <class Record>
void read_attribute(pugi::xml_node element, const char* name, const Record*& record) {
    record = DataStorage::shared().get<Record>(element.attribute(name).value());
}

} // namespace zr
