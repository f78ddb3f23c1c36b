/*
 * Joins conditions with a logical and; the list must hold no null pointers.
 */
#include "model/conditions/Condition.h"

#include <algorithm>

namespace zr {

bool all_hold(const Conditions& conditions, const ModelUser* user) {
    return std::ranges::all_of(conditions, [user](const auto& condition) { return condition->is_able(user); });
}

} // namespace zr
