/*
 * Holds what conditions share: reading their side, testing a list, and opening a group to
 * visitors.
 */
#include "scenes/battle/ai/AiCondition.h"

#include "core/runtime/Exception.h"

#include <algorithm>

void AiCondition::set(const std::string& key, const std::string& value) {
    if (key != "side")
        ASSERT(0);
    _side = strTo<Side>(value);
}

bool areAllMet(const AiConditions& conditions, BattleController& battle) {
    // An empty list passes. Conditions after the first failure are not tested.
    return std::ranges::all_of(conditions, [&](const auto& condition) { return condition->isMet(battle); });
}

// Visitors have no overload for a group, so they get its members instead, nested groups included.
void AiConditionGroup::accept(IAiConditionVisitor& visitor) const {
    for (const auto& member : _members)
        member->accept(visitor);
}
