#pragma once

#include <memory>

class ComponentTargetable;
class Unit;

/// One entry of a target list; such lists are sorted nearest first.
struct TargetInfo {
    std::weak_ptr<ComponentTargetable> target;
    /// Valid until `target` expires.
    Unit* unit = nullptr;
    /// 0 for a target that an order named.
    float distance = 0;

    static bool sort_by_distance(const TargetInfo& a, const TargetInfo& b) { return a.distance < b.distance; }
};
