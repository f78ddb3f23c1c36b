#pragma once

#include "scenes/battle/components/ComponentAttack.h"

/// Arms for a moment, blows up at its first shot and then removes the unit.
class ComponentAttackMine : public ComponentAttack {
public:
    void update(float dt) override;

private:
    void shoot() override;

    bool _appearPending = true;
    bool _exploded = false;
    // Seconds left.
    float _armingTime = 1;
    float _removalDelay = 2;
};
