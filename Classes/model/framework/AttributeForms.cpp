/*
 * Turns scalar and enumeration members into XML attributes and back. Reading leaves a member as it
 * was when its attribute is missing, and reports doubtful text to ReadingAudit without stopping.
 */
#include "model/framework/AttributeForms.h"

#include "core/runtime/XmlAccessors.h"

#include <charconv>

namespace zr {

namespace {

template <class Number>
bool is_number(std::string_view text) {
    // The whole text must be used up: "12" passes, while "12px" stops at the "p" and fails, as do
    // an empty text and a leading space or "+".
    Number number;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end();
}

template <class T>
bool is_well_formed(std::string_view text) {
    if constexpr (std::is_same_v<T, bool>)
        return text == "true" || text == "false";
    else
        return is_number<T>(text);
}

// A note reads like: malformed value '12px' in 'count'.
void note_value(pugi::xml_node element, pugi::xml_attribute attribute, const char* problem) {
    ReadingAudit::note(element, std::string(problem) + " '" + attribute.value() + "' in '" + attribute.name() + "'");
}

template <class T>
void read_scalar(pugi::xml_node element, const char* name, T& value) {
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute)
        return;
    // The value is stored before the check, so an active audit adds a note but never changes what
    // is read.
    value = ::get<T>(attribute);
    if (ReadingAudit::is_active() && !is_well_formed<T>(attribute.value()))
        note_value(element, attribute, "malformed value");
}

} // namespace

// Attributes are appended without a search for the name, so writing one name twice to an element
// gives two attributes.
void write_attribute(pugi::xml_node element, const char* name, int value) {
    ::set(element.append_attribute(name), value);
}

void write_attribute(pugi::xml_node element, const char* name, float value) {
    ::set(element.append_attribute(name), value);
}

void write_attribute(pugi::xml_node element, const char* name, bool value) {
    ::set(element.append_attribute(name), value);
}

void write_attribute(pugi::xml_node element, const char* name, const std::string& value) {
    element.append_attribute(name).set_value(value.c_str());
}

void read_attribute(pugi::xml_node element, const char* name, int& value) {
    read_scalar(element, name, value);
}

void read_attribute(pugi::xml_node element, const char* name, float& value) {
    read_scalar(element, name, value);
}

void read_attribute(pugi::xml_node element, const char* name, bool& value) {
    read_scalar(element, name, value);
}

// An attribute that is present but empty does overwrite the value, unlike a missing one. Any text
// is accepted, so nothing is noted.
void read_attribute(pugi::xml_node element, const char* name, std::string& value) {
    if (const pugi::xml_attribute attribute = element.attribute(name))
        value = attribute.value();
}

int read_member(pugi::xml_node element, const char* name, const EnumerationMembers& members, int fallback) {
    const pugi::xml_attribute attribute = element.attribute(name);
    const std::optional<int> number = members.number_of(attribute.value());
    // A missing attribute is normal and goes unreported; an unknown name is noted, and both end in
    // the fallback.
    if (attribute && !number)
        note_value(element, attribute, "unknown enumeration name");
    return number.value_or(fallback);
}

} // namespace zr
