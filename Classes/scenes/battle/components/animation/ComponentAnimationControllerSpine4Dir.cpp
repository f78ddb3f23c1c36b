/*
 * Shows the back skeleton for attacks aimed upwards and the front one otherwise. A missing target
 * counts as a zero aim, which gives the front, unmirrored.
 */
#include "scenes/battle/components/animation/ComponentAnimationControllerSpine4Dir.h"

void ComponentAnimationControllerSpine4Dir::onInit() {
    _down = addSpineNode("skin_down");
    _up = addSpineNode("skin_up");
}

void ComponentAnimationControllerSpine4Dir::runAttack(std::string_view customAnimationName) {
    const engine::Vec2 aim = towardsTarget().value_or(engine::Vec2());
    showOnly(aim.y > 0 ? _up : _down);
    playAll(customAnimationName.empty() ? "attack" : customAnimationName);
    face(aim);
}
