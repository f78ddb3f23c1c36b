/*
 * Keeps one builder for each type name and turns XML into objects and back. Parsing a text leads
 * to read, which builds by the element's name, tests the family and only then deserializes;
 * writing names the root element by the object's type, so the two match.
 */
#include "model/framework/Factory.h"

#include "model/Registration.h"

#include <pugixml.hpp>

#include <iostream>
#include <sstream>

namespace zr {

namespace {

std::string save(const Object& object, const char* indentation, unsigned format) {
    pugi::xml_document document;
    object.serialize(document.append_child(object.get_type().c_str()));
    std::ostringstream text;
    document.save(text, indentation, format | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::move(text).str();
}

} // namespace

Factory& Factory::shared() {
    // The static's initializer registers the whole model, so this happens once even when several
    // threads make the first call.
    static Factory factory = [] {
        Factory filled;
        register_data_model(filled);
        return filled;
    }();
    return factory;
}

std::vector<std::string> Factory::type_names() const {
    std::vector<std::string> names;
    names.reserve(_builders.size());
    for (const auto& [name, builder] : _builders)
        names.push_back(name);
    return names;
}

std::string Factory::to_xml(const Object& object) {
    return save(object, "", pugi::format_raw);
}

std::string Factory::to_indented_xml(const Object& object) {
    return save(object, " ", pugi::format_indent);
}

void Factory::add(const std::string& name, std::unique_ptr<IBuilder> builder) {
    // The older builder is already replaced when the message is printed; the flag is false only
    // for a name that was present.
    if (!_builders.insert_or_assign(name, std::move(builder)).second)
        std::cout << "\nI already have object with key [" << name << "]";
}

Factory::Product Factory::build_any(std::string_view name) const {
    // The map's transparent comparison takes the string_view as it is, without a temporary string.
    const auto found = _builders.find(name);
    return found == _builders.end() ? nullptr : found->second->build();
}

IntrusivePtr<Object> Factory::read(const pugi::xml_node& element, FamilyTest belongs) const {
    IntrusivePtr<Object> object = build<Object>(element.name());
    // An unknown name gives a null object, which the cast in is_a rejects too, so the call below
    // never meets null.
    if (!belongs(object.get()))
        return nullptr;
    object->deserialize(element);
    return object;
}

IntrusivePtr<Object> Factory::parse(std::string_view text, FamilyTest belongs) const {
    pugi::xml_document document;
    document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    return read(document.document_element(), belongs);
}

} // namespace zr
