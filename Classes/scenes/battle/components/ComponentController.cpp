/*
 * Holds the state of a unit and passes orders between the player, the radar and the components
 * that move and attack. Public calls and radar results are turned into events, and the events that
 * come back through dispatch set the state. That state then decides what the next radar result may
 * do. _orderedTarget narrows the choice to one enemy, while _currentTarget only remembers that
 * there was something to fight.
 */
#include "scenes/battle/components/ComponentController.h"

#include "core/runtime/Exception.h"
#include "core/runtime/NameTable.h"
#include "scenes/battle/FieldGeometry.h"
#include "scenes/battle/components/ComponentAttack.h"
#include "scenes/battle/components/ComponentMove.h"
#include "scenes/battle/components/ComponentTargetable.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/viewes/Unit.h"

#include <algorithm>
#include <span>

namespace {

using State = ComponentController::State;

// Serves both conversions below, so a new state needs an entry here or toStr runs into its ASSERT.
constexpr Named<State> kStateNames[] = {
    {"moving", State::moving},       {"moving_non_block", State::moving_non_block},
    {"attacking", State::attacking}, {"idle", State::idle},
    {"death", State::death},
};

constexpr float kFormationCheckPeriod = 2;
constexpr float kFormationTolerance = 5;

} // namespace

template <>
State strTo<State>(std::string_view text) {
    const auto state = valueNamed(kStateNames, text);
    if (!state)
        ASSERT(0);
    return *state;
}

template <>
std::string toStr<State>(State state) {
    const std::string_view name = nameOf(kStateNames, state);
    if (name.empty())
        ASSERT(0);
    return std::string(name);
}

void ComponentController::move(std::span<const engine::Vec2> path, bool forced) {
    // A forced move cancels an earlier attack order; an unforced one keeps it, since it may be the
    // way to that very target.
    if (forced)
        _orderedTarget.reset();
    const auto& movement = getUnit().getComponentMove();
    if (!movement)
        return;
    // The path must be in place before the order is announced, because events are delivered at
    // once.
    movement->setPath(path);
    notify(ComponentEvent::move_order);
    // The order may already have started the movement and set the state to moving, in which radar
    // results are ignored. The weaker state lets the unit engage on its way.
    if (!forced && _state == State::moving)
        _state = State::moving_non_block;
}

void ComponentController::stop() {
    if (const auto& movement = getUnit().getComponentMove()) {
        movement->setPath({});
        notify(ComponentEvent::move_stop);
    }
}

void ComponentController::attack(const std::weak_ptr<ComponentTargetable>& target) {
    const auto targetable = target.lock();
    if (!targetable)
        return;
    // takeAttackOrder refuses a new target in these states as long as the old one exists, so the
    // unit is halted first.
    if (_state == State::moving || _state == State::attacking)
        stop();
    _orderedTarget = target;
    const TargetInfo candidate{target, &targetable->getUnit()};
    // The event only borrows candidate, which lives until this call returns.
    notify(ComponentEventTargets({&candidate, 1}));
}

void ComponentController::attack() {
    notify(ComponentEventTargets({}));
    _orderedTarget.reset();
}

void ComponentController::captureTargetsToAttack(std::span<const TargetInfo> inAttackRadius,
                                                 std::span<const TargetInfo> inAggressionRadius) {
    if (_state == State::moving)
        return;
    // Read before the orders below, which overwrite _currentTarget.
    const bool hadTarget = !_currentTarget.expired();
    // Enemies already within attack range come first; the wider radius counts only if none of them
    // qualifies.
    if (orderAttackAmong(inAttackRadius) || orderAttackAmong(inAggressionRadius))
        return;
    // Forgetting the target also keeps target_lost from being repeated at the next empty radar
    // result.
    _currentTarget.reset();
    if (hadTarget)
        notify(ComponentEvent::target_lost);
}

bool ComponentController::orderAttackAmong(std::span<const TargetInfo> found) {
    const auto ordered = _orderedTarget.lock();
    // An ordered target that is gone or out of health no longer restricts the choice, and all
    // enemies count again.
    const Unit* only = ordered && ordered->getUnit().hasHealthLeft() ? &ordered->getUnit() : nullptr;
    const Side side = getUnit().getComponentSide()->getSide();
    const auto qualifies = [&](const TargetInfo& info) {
        return !info.target.expired() && info.unit->hasHealthLeft() &&
               info.unit->getComponentSide()->getSide() != side && (!only || info.unit == only);
    };

    // Nearly always they all qualify, and the list is passed on as it is.
    std::span<const TargetInfo> candidates = found;
    // With A, B and C found and B ordered, only B is copied. An empty list passes the test and is
    // sent on as it is.
    if (!std::ranges::all_of(found, qualifies)) {
        _candidates.clear();
        // The event and the lines after it borrow this buffer, so it must not be refilled before
        // they are done.
        std::ranges::copy_if(found, std::back_inserter(_candidates), qualifies);
        candidates = _candidates;
    }

    notify(ComponentEventTargets(candidates));
    // Stored after the order has gone out, because an event raised in answer may run disengage,
    // which clears it.
    if (!candidates.empty())
        _currentTarget = candidates.front().target;
    return !candidates.empty();
}

void ComponentController::takeAttackOrder(std::span<const TargetInfo> candidates) {
    const auto& attack = getUnit().getComponentAttack();
    // A unit that is attacking keeps its target until that target expires, so a steady stream of
    // radar results does not make it switch. The same holds under a forced move.
    if (attack && (_state == State::moving_non_block || _state == State::idle || attack->getTarget().expired())) {
        attack->chooseTarget(candidates);
        notify(ComponentEvent::target_chosen);
    }
}

void ComponentController::disengage(State state) {
    // _orderedTarget is left alone, so an explicit order outlives the walk to its target.
    _currentTarget.reset();
    _state = state;
}

void ComponentController::dispatch(const ComponentEvent& event) {
    if (!isBuilt())
        return;
    switch (event.type) {
    case ComponentEvent::moving_started:
    case ComponentEvent::move_destination_changed:
        disengage(State::moving);
        break;
    case ComponentEvent::moving_stopped:
        _state = State::idle;
        break;
    case ComponentEvent::attack_started:
        _state = State::attacking;
        break;
    case ComponentEvent::attack_finished:
        disengage(State::idle);
        break;
    case ComponentEvent::unit_death:
        disengage(State::death);
        break;
    case ComponentEvent::targets_found: {
        const auto& found = event.as<ComponentEventTargetsFound>();
        captureTargetsToAttack(found.inAttackRadius, found.inAggressionRadius);
        break;
    }
    case ComponentEvent::move_order:
        // A dead unit still receives orders, but they end here without a start.
        if (_state != State::death)
            notify(ComponentEvent::move_start);
        break;
    case ComponentEvent::attack_order:
        takeAttackOrder(event.as<ComponentEventTargets>().targets);
        break;
    default:
        break;
    }
}

void ComponentController::update(float dt) {
    // Time in another state sets the count back to zero, so the check needs more than two unbroken
    // seconds of idling.
    _idleTime = _state == State::idle ? _idleTime + dt : 0;
    if (_idleTime > kFormationCheckPeriod) {
        _idleTime = 0;
        resolveCollistions();
    }
}

void ComponentController::resolveCollistions() {
    const int squadId = getUnit().getSquadId();
    const auto battle = lockBattle();
    // The state is tested again because this method can also be called from outside update.
    if (_state != State::idle || !battle)
        return;
    const BattleModel& model = battle->getModel();
    // A lone member has no ring to keep.
    if (!model.hasSquad(squadId) || model.getSquad(squadId).size() < 2)
        return;
    const engine::Vec2 centre = battle->getSquadPosition(squadId);
    // Too near counts as much as too far: 7 inside or 7 outside the radius moves the squad, 4 does
    // not. The goal is the squad's own centre, so it regroups on the spot.
    if (std::abs(weightedDistance(getUnit().getPosition(), centre) - kFormationRadius) > kFormationTolerance)
        battle->requestMoveSquad(squadId, centre);
}
