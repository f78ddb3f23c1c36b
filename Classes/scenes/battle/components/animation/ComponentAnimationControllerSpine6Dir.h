#pragma once

#include "scenes/battle/components/animation/DirectionalAnimation.h"

/// Three skeletons, mirrored. Unit files rely on their crossed names: "skin_down" stands, falls and attacks sideways,
/// "skin_left" walks and attacks downwards, and "skin_up" attacks upwards and may walk upwards.
class ComponentAnimationControllerSpine6Dir : public DirectionalAnimation {
public:
    void loadXml(const pugi::xml_node& element) override;
    void onInit() override;

private:
    void runIdle() override { stand(_down); }
    void runMove() override;
    void runDeath() override { fall(_down); }
    void runAttack(std::string_view customAnimationName) override;

    SpineNode* _down = nullptr;
    SpineNode* _left = nullptr;
    SpineNode* _up = nullptr;
    bool _useBackMoveAnimation = false;
};
