#pragma once

#include "core/runtime/Singlton.h"
#include "engine/scene/Autorelease.h"

#include <map>
#include <string>

/// Builds node types and event kinds by the names that layouts use. It starts with the toolkit's own.
class mlObjectFactory final : public Singlton<mlObjectFactory> {
public:
    using Builder = IntrusivePtr<engine::RefCounted> (*)();

    /// Replaces a builder of that name.
    template <class T>
    void book(const std::string& name) {
        _builders[name] = []() -> IntrusivePtr<engine::RefCounted> { return engine::make<T>(); };
    }

    /// Empty for a name that is not booked, or when the object's `init` fails.
    IntrusivePtr<engine::RefCounted> build(const std::string& name) const;

    /// Also empty when the object is no T.
    template <class T>
    IntrusivePtr<T> build(const std::string& name) const {
        return dynamic_pointer_cast<T>(build(name));
    }

    const std::map<std::string, Builder>& builders() const { return _builders; }

private:
    friend Singlton;
    mlObjectFactory();

    std::map<std::string, Builder> _builders;
};
