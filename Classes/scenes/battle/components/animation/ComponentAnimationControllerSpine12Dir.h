#pragma once

#include "scenes/battle/components/animation/DirectionalAnimation.h"

/// A lower and an upper skeleton with seven attack directions on the left half, mirrored to make twelve.
class ComponentAnimationControllerSpine12Dir : public DirectionalAnimation {
public:
    struct Direction {
        /// Clockwise from the right: 90 is straight down, 270 straight up.
        float angle;
        bool upperSkin;
        std::string_view attackAnimation;
        std::string_view skillAnimation;
    };

    static const Direction& selectDirection(engine::Vec2 aim);
    /// Sideways without a target.
    const Direction& selectDirectionOnAttack() const;

    void onInit() override;

private:
    void runIdle() override;
    void runMove() override;
    void runDeath() override { fall(_lower); }
    void runAttack(std::string_view customAnimationName) override;

    SpineNode* _upper = nullptr;
    SpineNode* _lower = nullptr;
    const Direction* _direction = nullptr;
};
