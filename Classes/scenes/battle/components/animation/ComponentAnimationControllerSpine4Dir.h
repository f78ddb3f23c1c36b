#pragma once

#include "scenes/battle/components/animation/DirectionalAnimation.h"

/// A front and a back skeleton, mirrored: the back one shows only for attacks upwards.
class ComponentAnimationControllerSpine4Dir : public DirectionalAnimation {
public:
    void onInit() override;

private:
    void runIdle() override { stand(_down); }
    void runMove() override { walk(_down); }
    void runDeath() override { fall(_down); }
    void runAttack(std::string_view customAnimationName) override;

    SpineNode* _down = nullptr;
    SpineNode* _up = nullptr;
};
