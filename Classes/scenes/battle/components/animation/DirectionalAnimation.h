#pragma once

#include "scenes/battle/components/ComponentAnimationController.h"

/// What the skeletal controllers that face their target have in common. A loop that is already running is not
/// restarted, and an attack clip starts with the preparation and plays through the shot.
class DirectionalAnimation : public ComponentAnimationController {
protected:
    /// An empty name asks for the direction's usual clip.
    virtual void runAttack(std::string_view customAnimationName) = 0;

    void changeMoveDestination() override { runMove(); }
    void runShoot(bool prepare, std::string_view customAnimationName) final;

    /// Makes `clip` the current one, and answers whether it has to be started.
    bool switchTo(std::string_view clip);
    void showOnly(const SpineNode* skin);
    /// Mirrors every skin when `direction` points to the right.
    void face(engine::Vec2 direction);
    void faceGoal();
    void loopAll(std::string_view clip);
    void playAll(std::string_view clip);

    // These show one skin and start its clip, unless that is the current one.
    void walk(const SpineNode* skin);
    void stand(SpineNode* skin);
    void fall(SpineNode* skin);

private:
    /// Empty after an attack.
    std::string _currentAnimation;
};
