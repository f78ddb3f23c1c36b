/*
 * Translates a unit's events into the animation hooks that a derived class fills in, and sets the
 * speed of its skeletons while it is frozen. Derived classes register skeletons through
 * `addSpineNode`; the direction helpers read the unit's movement and attack components, and give
 * nothing when there is no path or target.
 */
#include "scenes/battle/components/ComponentAnimationController.h"

#include "core/runtime/Exception.h"
#include "scenes/battle/components/ComponentAttack.h"
#include "scenes/battle/components/ComponentMove.h"
#include "scenes/battle/viewes/Unit.h"
#include "toolkit/nodes/NodeLookup.h"
#include "toolkit/widgets/SpineNode.h"

#include <algorithm>

void ComponentAnimationController::dispatch(const ComponentEvent& event) {
    // This also drops `freezing_finished`, so a picture that is locked or dies while frozen keeps
    // its slowed speed.
    if (_dead || _locked)
        return;
    switch (event.type) {
    case ComponentEvent::moving_started:
        runMove();
        break;
    case ComponentEvent::moving_stopped:
    case ComponentEvent::attack_finished:
    case ComponentEvent::construction_finished:
        runIdle();
        break;
    case ComponentEvent::move_destination_changed:
        changeMoveDestination();
        break;
    case ComponentEvent::attack_preparing:
        runShoot(true, event.as<ComponentEventTimedText>().text);
        break;
    case ComponentEvent::attack_shot:
        runShoot(false, {});
        break;
    case ComponentEvent::freezing_started:
        // The value is the share of speed lost: 0.3 leaves the clips running at 0.7, and 1 stops
        // them.
        setTimeScale(1 - event.as<ComponentEventValue>().value);
        break;
    case ComponentEvent::freezing_finished:
        setTimeScale(1);
        break;
    case ComponentEvent::unit_death:
        // Set before `runDeath`, so that an event raised from there can no longer start another
        // clip.
        _dead = true;
        runDeath();
        break;
    default:
        break;
    }
}

SpineNode* ComponentAnimationController::addSpineNode(const std::string& name) {
    auto* skin = getNodeByPath<SpineNode>(&getUnit(), name);
    ASSERT(skin);
    _spineNodes.push_back(skin);
    return skin;
}

SpineNode* ComponentAnimationController::getCurrentSkinNode() const {
    // When several are visible, the one registered first wins.
    const auto found = std::ranges::find_if(_spineNodes, &SpineNode::isVisible);
    return found == _spineNodes.end() ? nullptr : *found;
}

void ComponentAnimationController::setTimeScale(float scale) {
    // Hidden skeletons are set too, so one that is shown later runs at the same speed.
    for (SpineNode* skin : _spineNodes)
        skin->setTimeScale(scale);
}

std::optional<engine::Vec2> ComponentAnimationController::towardsGoal() const {
    const auto& movement = getUnit().getComponentMove();
    if (!movement || movement->getPath().empty())
        return std::nullopt;
    // Keeps its full length, unlike the result of `towardsTarget`.
    return movement->getGoalPoint() - getUnit().getPosition();
}

std::optional<engine::Vec2> ComponentAnimationController::towardsTarget() const {
    const auto& attack = getUnit().getComponentAttack();
    const Unit* target = attack ? attack->getTargetUnit() : nullptr;
    if (!target)
        return std::nullopt;
    return (target->getPosition() - getUnit().getPosition()).normalized();
}

void ComponentAnimationController::loop(SpineNode* skin, std::string_view clip) {
    skin->setAnimation(SpineNode::defaultTrackNumber, clip, true);
}

void ComponentAnimationController::playOnce(SpineNode* skin, std::string_view clip) {
    skin->setAnimation(SpineNode::defaultTrackNumber, clip, false);
}
