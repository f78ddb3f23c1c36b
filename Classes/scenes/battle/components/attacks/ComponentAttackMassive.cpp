/*
 * Copies the candidates before the base class picks its target, because the span is the caller's
 * and the shot comes later.
 */
#include "scenes/battle/components/attacks/ComponentAttackMassive.h"

#include <span>

void ComponentAttackMassive::chooseTarget(std::span<const TargetInfo> candidates) {
    _targets.assign(candidates.begin(), candidates.end());
    ComponentAttack::chooseTarget(candidates);
}

void ComponentAttackMassive::shoot() {
    announceShot();
    hitAll(_targets, createEventDamage());
}
