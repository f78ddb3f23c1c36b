#pragma once

#include "model/framework/ElementForms.h"
#include "model/framework/NameList.h"

namespace zr {

// Derives writing, reading and equality from a class's list of fields. Only the model's own sources include this.

/// Calls `step(name, field, sameFieldOfOther)` for each field that the class `Level` itself declares.
template <class Level, class Target, class Step>
void for_own_fields(Target& object, const Level& other, Step&& step) {
    static const std::vector<std::string> names = split_names(Level::kFieldNames);
    object.Level::with_fields([&](auto&... fields) {
        other.with_fields([&](const auto&... others) {
            [[maybe_unused]] auto name = names.begin();
            (step(*name++, fields, others), ...);
        });
    });
}

/// The same for the fields of the bases too, which come first.
template <class Level, class Target, class Step>
void for_all_fields(Target& object, const Level& other, Step&& step) {
    if constexpr (!std::is_same_v<typename Level::Base, Object>)
        for_all_fields<typename Level::Base>(object, other, step);
    for_own_fields<Level>(object, other, step);
}

struct FieldWriter {
    pugi::xml_node element;
    /// A scalar that is written even at its default.
    std::string_view alwaysWritten;

    template <class T>
    void operator()(const std::string& name, const T& field, const T& byDefault) const {
        if constexpr (Scalar<T>) {
            if (field == byDefault && name != alwaysWritten)
                return;
        }
        write_named(element, name.c_str(), field);
    }
};

struct FieldReader {
    pugi::xml_node element;

    template <class T>
    void operator()(const std::string& name, T& field, const T& byDefault) const {
        if constexpr (Scalar<T>)
            field = byDefault;
        read_named(element, name.c_str(), field);
    }
};

struct FieldComparer {
    bool equal = true;

    /// Single references to records take no part.
    template <class T>
    void operator()(const std::string&, const T& field, const T& other) {
        if constexpr (!Reference<T>)
            equal = equal && field == other;
    }
};

struct FieldLister {
    /// The element of a handle carries its type beside the object's own attributes.
    std::vector<std::string> attributes{"type"};
    std::vector<std::string> children;

    template <class T>
    void operator()(const std::string& name, const T&, const T&) {
        (AttributeKind<T> ? attributes : children).push_back(name);
    }
};

template <class T>
const T& defaults_of() {
    static const T defaults{};
    return defaults;
}

template <class T>
void write_fields(const T& object, pugi::xml_node element) {
    FieldWriter writer{element, {}};
    if constexpr (requires { T::kAlwaysWritten; })
        writer.alwaysWritten = T::kAlwaysWritten;
    for_all_fields<T>(object, defaults_of<T>(), writer);
}

template <class T>
void read_fields(T& object, pugi::xml_node element) {
    if (ReadingAudit::is_active()) {
        FieldLister known;
        for_all_fields<T>(object, object, known);
        ReadingAudit::note_strays(element, known.attributes, known.children);
    }
    for_all_fields<T>(object, defaults_of<T>(), FieldReader{element});
}

template <class T>
bool own_fields_equal(const T& object, const T& other) {
    FieldComparer comparer;
    for_own_fields<T>(object, other, comparer);
    return comparer.equal;
}

template <class... Classes>
void register_classes(Factory& factory) {
    (factory.registrationCommand<Classes>(Classes::TYPE), ...);
}

/// Defines what ZR_CLASS declared, for a class that is not registered.
#define ZR_DEFINE_CLASS(Class)                                                                                         \
    std::string Class::get_type() const {                                                                              \
        return TYPE;                                                                                                   \
    }                                                                                                                  \
    void Class::serialize(pugi::xml_node _element) const {                                                             \
        ::zr::write_fields(*this, _element);                                                                           \
    }                                                                                                                  \
    void Class::deserialize(pugi::xml_node _element) {                                                                 \
        ::zr::read_fields(*this, _element);                                                                            \
    }                                                                                                                  \
    bool Class::operator==(const Class& _other) const {                                                                \
        return ::zr::own_fields_equal(*this, _other);                                                                  \
    }

/// Defines up to 64 classes, and `void function(Factory&)` which registers them (see Registration.h).
#define ZR_DEFINE_CLASSES(function, ...)                                                                               \
    ZR_RESCAN_64(ZR_DEFINE_EACH(__VA_ARGS__))                                                                          \
    void function(::zr::Factory& factory) {                                                                            \
        ::zr::register_classes<__VA_ARGS__>(factory);                                                                  \
    }                                                                                                                  \
    static_assert(true)

// A macro cannot call itself, so each step leaves the next for another scan of the text.
#define ZR_DEFINE_EACH(Class, ...) ZR_DEFINE_CLASS(Class) __VA_OPT__(ZR_DEFINE_NEXT ZR_PARENTHESES(__VA_ARGS__))
#define ZR_DEFINE_NEXT() ZR_DEFINE_EACH
#define ZR_PARENTHESES ()
#define ZR_RESCAN_64(...) ZR_RESCAN_16(ZR_RESCAN_16(ZR_RESCAN_16(ZR_RESCAN_16(__VA_ARGS__))))
#define ZR_RESCAN_16(...) ZR_RESCAN_4(ZR_RESCAN_4(ZR_RESCAN_4(ZR_RESCAN_4(__VA_ARGS__))))
#define ZR_RESCAN_4(...) ZR_RESCAN(ZR_RESCAN(ZR_RESCAN(__VA_ARGS__)))
#define ZR_RESCAN(...) __VA_ARGS__

} // namespace zr
