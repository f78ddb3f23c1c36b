#pragma once

#include "core/runtime/Conversions.h"
#include "toolkit/properties/Properties.h"

#include <span>

namespace xmlLoader {

/// One keyword and what it does. `apply` gets the expanded value, and answers whether it was taken.
struct PropertyRow {
    Property id;
    /// Empty for one that works by its id only.
    std::string_view keyword;
    bool (*apply)(engine::Node& node, const std::string& value);
};

std::span<const PropertyRow> nodeProperties();
std::span<const PropertyRow> pictureProperties();
std::span<const PropertyRow> textProperties();
std::span<const PropertyRow> widgetProperties();

using Value = const std::string&;

/// Calls `act` if the node is a `Kind`, and answers whether it is.
template <class Kind, class Act>
bool when(engine::Node& node, const Act& act) {
    auto* kind = dynamic_cast<Kind*>(&node);
    if (kind)
        act(*kind);
    return kind != nullptr;
}

/// The same for a keyword that counts as taken by a node of any kind.
template <class Kind, class Act>
bool on(engine::Node& node, const Act& act) {
    when<Kind>(node, act);
    return true;
}

template <class Kind, class T>
bool callWithValue(void (Kind::*setter)(T), engine::Node& node, Value value) {
    return when<Kind>(node, [&](Kind& kind) { (kind.*setter)(strTo<std::remove_cvref_t<T>>(value)); });
}

/// A row's `apply` that hands the value, read as the setter's parameter, to a node of the setter's class.
template <auto setter>
bool sets(engine::Node& node, Value value) {
    callWithValue(setter, node, value);
    return true;
}

/// The same, but any other node leaves the keyword to its own `setProperty`.
template <auto setter>
bool setsOrDeclines(engine::Node& node, Value value) {
    return callWithValue(setter, node, value);
}

} // namespace xmlLoader
