#pragma once

#include "base/IntrusivePtr.h"
#include "base/RefCounted.h"

#include <map>
#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

namespace zr {

/// Root of the data model: a counted object that knows its type name and its XML form. See docs/data-model.md.
class Object : public engine::RefCounted {
public:
    /// Both give the new count.
    int retain() const;
    int release() const;

    virtual std::string get_type() const = 0;
    /// The holder makes and names the element.
    virtual void serialize(pugi::xml_node element) const = 0;
    /// Appends to lists and maps. Throws std::out_of_range for a reference to a record that the loaded store lacks.
    virtual void deserialize(pugi::xml_node element) = 0;
};

/// Ends the public part of an abstract data-model class: its name, its base and its own fields in the order of writing.
#define ZR_ABSTRACT_CLASS(Class, Parent, ...)                                                                          \
    using Base = Parent;                                                                                               \
    static constexpr const char* TYPE = #Class;                                                                        \
    static constexpr const char* kFieldNames = #__VA_ARGS__;                                                           \
    template <class Function>                                                                                          \
    decltype(auto) with_fields(Function&& _function) {                                                                 \
        return _function(__VA_ARGS__);                                                                                 \
    }                                                                                                                  \
    template <class Function>                                                                                          \
    decltype(auto) with_fields(Function&& _function) const {                                                           \
        return _function(__VA_ARGS__);                                                                                 \
    }                                                                                                                  \
    static_assert(true)

/// The same for a concrete class. A field's default is what the constructor gives it. The operations declared here are
/// defined by ZR_DEFINE_CLASSES (Definition.h), so that no header carries the XML code.
#define ZR_CLASS(Class, Parent, ...)                                                                                   \
    std::string get_type() const override;                                                                             \
    void serialize(pugi::xml_node element) const override;                                                             \
    void deserialize(pugi::xml_node element) override;                                                                 \
    bool operator==(const Class& other) const;                                                                         \
    ZR_ABSTRACT_CLASS(Class, Parent, __VA_ARGS__)

} // namespace zr
