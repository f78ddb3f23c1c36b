/*
 * Builds clip names from an action and a direction word, such as "idle_left_up". An attack sets
 * the direction and the idle clip keeps it afterwards, so the unit goes on looking where it last
 * fired.
 */
#include "scenes/battle/components/animation/ComponentAnimationControllerSpine8Dir.h"

#include "core/runtime/XmlAccessors.h"

std::string_view ComponentAnimationControllerSpine8Dir::selectDirection(engine::Vec2 aim) {
    // For a normalised aim at most one part can exceed this. {0.9, 0.44} gives "right", while
    // {0.7, 0.7} passes both tests and gives "right_up".
    constexpr float kStraight = 0.85f;
    const bool up = aim.y > 0;
    if (std::abs(aim.x) > kStraight)
        return aim.x > 0 ? "right" : "left";
    if (std::abs(aim.y) > kStraight)
        return up ? "up" : "down";
    if (aim.x < 0)
        return up ? "left_up" : "left_down";
    return up ? "right_up" : "right_down";
}

void ComponentAnimationControllerSpine8Dir::loadXml(const pugi::xml_node& element) {
    _useDeathOnEveryDirection = get<bool>(element, "use_death_on_every_direction");
}

std::string ComponentAnimationControllerSpine8Dir::directed(std::string_view clip) const {
    return std::string(clip).append("_").append(_direction);
}

void ComponentAnimationControllerSpine8Dir::runIdle() {
    // The direction is part of the compared name, so turning starts a new idle clip.
    if (const std::string clip = directed("idle"); switchTo(clip))
        loop(_skin, clip);
}

void ComponentAnimationControllerSpine8Dir::runMove() {
    // The move clip has no direction; idling after it faces down until the next attack with a
    // target.
    _direction = "down";
    if (switchTo("move"))
        loop(_skin, "move");
}

void ComponentAnimationControllerSpine8Dir::runDeath() {
    playOnce(_skin, _useDeathOnEveryDirection ? directed("death") : "death");
}

void ComponentAnimationControllerSpine8Dir::runAttack(std::string_view customAnimationName) {
    if (const auto aim = towardsTarget())
        _direction = selectDirection(*aim);
    playOnce(_skin, customAnimationName.empty() ? directed("attack") : customAnimationName);
}
