#pragma once

#include "scenes/battle/components/ComponentAnimationController.h"

/// Animates one skeleton "skin" that never turns. Its attack clip starts at the preparation and again at the shot.
class ComponentAnimationControllerSpine : public ComponentAnimationController {
public:
    void onInit() override { _skin = addSpineNode("skin"); }

protected:
    void runIdle() override { loop(_skin, "idle"); }
    void runMove() override { loop(_skin, "move"); }
    void runDeath() override { playOnce(_skin, "death"); }
    void changeMoveDestination() override {}
    void runShoot(bool /*prepare*/, std::string_view customAnimationName) override {
        playOnce(_skin, customAnimationName.empty() ? "attack" : customAnimationName);
    }

    SpineNode* _skin = nullptr;
};
