/*
 * Chooses among three skeletons by the main axis of the aim when attacking, and by the goal's
 * height when walking. Mirroring covers the right side.
 */
#include "scenes/battle/components/animation/ComponentAnimationControllerSpine6Dir.h"

#include "core/runtime/XmlAccessors.h"

void ComponentAnimationControllerSpine6Dir::loadXml(const pugi::xml_node& element) {
    _useBackMoveAnimation = get<bool>(element, "use_back_move_animation");
}

void ComponentAnimationControllerSpine6Dir::onInit() {
    _down = addSpineNode("skin_down");
    _left = addSpineNode("skin_left");
    _up = addSpineNode("skin_up");
}

void ComponentAnimationControllerSpine6Dir::runMove() {
    const auto way = towardsGoal();
    // Without a goal, or without the option, the unit walks with _left.
    walk(_useBackMoveAnimation && way && way->y > 0 ? _up : _left);
}

void ComponentAnimationControllerSpine6Dir::runAttack(std::string_view customAnimationName) {
    const engine::Vec2 aim = towardsTarget().value_or(engine::Vec2());
    // An aim of {0.3, 0.9} is vertical and shows _up. Equal parts, or no target at all, count as
    // sideways.
    if (std::abs(aim.y) > std::abs(aim.x)) {
        showOnly(aim.y > 0 ? _up : _left);
        playAll(customAnimationName.empty() ? "attack" : customAnimationName);
    } else {
        showOnly(_down);
        playOnce(_down, customAnimationName.empty() ? "attack_left" : customAnimationName);
    }
    face(aim);
}
