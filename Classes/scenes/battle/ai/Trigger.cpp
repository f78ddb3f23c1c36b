/*
 * Lets a rule fire when a draw from 0 to 99 is below its percentage and its conditions hold, then
 * runs its actions in the order added.
 */
#include "scenes/battle/ai/Trigger.h"

#include "core/runtime/Random.h"

bool Trigger::isMetConditions(BattleController& battle) const {
    return Random::next() % 100 < _probability && areAllMet(_conditions, battle);
}

void Trigger::activate(BattleController& battle) {
    for (const auto& action : _actions)
        action->execute(battle, _conditions);
}
