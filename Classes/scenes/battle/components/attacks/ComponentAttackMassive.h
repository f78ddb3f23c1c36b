#pragma once

#include "scenes/battle/components/ComponentAttack.h"

/// Hits every candidate of the last attack order at once, wherever they stand by then.
class ComponentAttackMassive : public ComponentAttack {
public:
    void chooseTarget(std::span<const TargetInfo> candidates) override;

private:
    void shoot() override;

    std::vector<TargetInfo> _targets;
};
