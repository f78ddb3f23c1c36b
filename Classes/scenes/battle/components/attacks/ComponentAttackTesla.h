#pragma once

#include "scenes/battle/components/ComponentAttack.h"

/// Strikes a random candidate with lightning, and picks anew after every cycle.
class ComponentAttackTesla : public ComponentAttack {
public:
    void loadXml(const pugi::xml_node& element) override;
    void chooseTarget(std::span<const TargetInfo> candidates) override { chooseRandomTarget(candidates); }

private:
    void prepare() override {}
    void shoot() override;
    void checkTargetHealth() override { notify(ComponentEvent::target_lost); }

    engine::Vec2 _lightingOffset;
};
