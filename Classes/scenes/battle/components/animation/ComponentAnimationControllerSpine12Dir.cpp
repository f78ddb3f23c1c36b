/*
 * Picks an attack clip and one of two skeletons by the angle to the target. The chosen table row
 * is kept in _direction, so an attack without a target repeats the last one, or attacks downwards
 * after a move.
 */
#include "scenes/battle/components/animation/ComponentAnimationControllerSpine12Dir.h"

#include "core/runtime/Geometry.h"

#include <algorithm>

namespace {

using Direction = ComponentAnimationControllerSpine12Dir::Direction;

// The five rows between straight down and straight up also serve the right side by mirroring,
// which gives 7 + 5 = 12 directions.
constexpr Direction kDirections[] = {
    {90, false, "attack_down", "krit_down"},
    {120, false, "attack_leftdown2", "krit_leftdown2"},
    {150, false, "attack_leftdown1", "krit_leftdown1"},
    {180, false, "attack_left", "krit_left"},
    {210, true, "attack_leftup1", "krit_leftup1"},
    {240, true, "attack_leftup2", "krit_leftup2"},
    {270, true, "attack_up", "krit_up"},
};
constexpr const Direction& kDownwards = kDirections[0];
constexpr const Direction& kSideways = kDirections[3];

} // namespace

const Direction& ComponentAnimationControllerSpine12Dir::selectDirection(engine::Vec2 aim) {
    // The aim is folded onto the left half: {1, 0} becomes {-1, 0}, which is 180 and selects
    // "attack_left". A negative angle such as -90 becomes 270 to match the table. Halfway between
    // two rows, as at 105, the earlier one wins.
    float angle = getDirectionByVector({-std::abs(aim.x), aim.y});
    if (angle < 0)
        angle += 360;
    return *std::ranges::min_element(kDirections, {},
                                     [angle](const Direction& row) { return std::abs(row.angle - angle); });
}

const Direction& ComponentAnimationControllerSpine12Dir::selectDirectionOnAttack() const {
    const auto aim = towardsTarget();
    return aim ? selectDirection(*aim) : kSideways;
}

void ComponentAnimationControllerSpine12Dir::onInit() {
    _upper = addSpineNode("skin_up");
    _lower = addSpineNode("skin_down");
    _direction = &kSideways;
}

void ComponentAnimationControllerSpine12Dir::runIdle() {
    // The visible skin is not changed, so the unit keeps its side after an attack; hence both
    // skins loop.
    if (switchTo("idle"))
        loopAll("idle");
}

void ComponentAnimationControllerSpine12Dir::runMove() {
    _direction = &kDownwards;
    walk(_lower);
}

void ComponentAnimationControllerSpine12Dir::runAttack(std::string_view customAnimationName) {
    if (const auto aim = towardsTarget()) {
        _direction = &selectDirection(*aim);
        face(*aim);
    }
    SpineNode* skin = _direction->upperSkin ? _upper : _lower;
    showOnly(skin);
    playOnce(skin, customAnimationName.empty() ? _direction->attackAnimation : customAnimationName);
}
