#pragma once

#include "scenes/battle/components/UnitComponent.h"

/// Gives a badly hurt unit a chance to jump back towards its camp.
class ComponentSafeJump : public UnitComponent {
public:
    void jump();

    void onInit() override;
    void update(float dt) override { _jumpCooldown -= dt; }
    void dispatch(const ComponentEvent& event) override;

private:
    static constexpr float kCooldown = 20;

    float _jumpCooldown = kCooldown;
    float _jumpChance = 0;
};
