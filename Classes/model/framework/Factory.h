#pragma once

#include "model/framework/Object.h"

#include <functional>
#include <memory>
#include <string_view>

namespace zr {

/// The registry that turns a type name into an object. Names come from servers and peers, so every way of building
/// checks the family: a class outside the expected one counts as not registered.
class Factory {
public:
    /// The battle AI keeps its builders here too, so a product need not be a data-model object.
    using Product = IntrusivePtr<engine::RefCounted>;

    class IBuilder {
    public:
        virtual ~IBuilder() = default;
        virtual Product build() const = 0;
    };

    template <class T>
    class Builder final : public IBuilder {
    public:
        Product build() const override { return Product::adopt(new T()); }
    };

    /// Holds every class of the data model from its first use.
    static Factory& shared();

    /// A name registered twice is reported on the standard output, and the later class wins.
    template <class T>
    void registrationCommand(const std::string& name) {
        add(name, std::make_unique<Builder<T>>());
    }

    std::vector<std::string> type_names() const;

    /// Empty unless the name is that of a T.
    template <class T>
    IntrusivePtr<T> build(std::string_view name) const {
        return dynamic_cast<T*>(build_any(name).get());
    }

    /// The object that the element names and describes; empty unless it is a T.
    template <class T>
    IntrusivePtr<T> create_command(const pugi::xml_node& element) const {
        return static_cast<T*>(read(element, &is_a<T>).get());
    }

    /// The same for the first element of a text.
    template <class T>
    IntrusivePtr<T> create_command(std::string_view text) const {
        return static_cast<T*>(parse(text, &is_a<T>).get());
    }

    /// One line of XML, named by the object's type; empty for an empty handle.
    template <class T>
    static std::string serialize_command(const IntrusivePtr<T>& object) {
        return object ? to_xml(*object) : std::string();
    }

    static std::string to_xml(const Object& object);
    /// One element to a line, one blank to a level.
    static std::string to_indented_xml(const Object& object);

private:
    using FamilyTest = bool (*)(const Object*);

    template <class T>
    static bool is_a(const Object* object) {
        return dynamic_cast<const T*>(object) != nullptr;
    }

    void add(const std::string& name, std::unique_ptr<IBuilder> builder);
    Product build_any(std::string_view name) const;
    IntrusivePtr<Object> read(const pugi::xml_node& element, FamilyTest belongs) const;
    IntrusivePtr<Object> parse(std::string_view text, FamilyTest belongs) const;

    std::map<std::string, std::unique_ptr<IBuilder>, std::less<>> _builders;
};

} // namespace zr
