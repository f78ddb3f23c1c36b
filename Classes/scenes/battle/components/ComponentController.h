#pragma once

#include "base/Vec2.h"
#include "scenes/battle/components/UnitComponent.h"

/// The state machine of a unit that moves or fights: it turns orders into events, decides from each radar result
/// whether to engage, and keeps an idle squad in formation. It ignores every event while the unit is under
/// construction.
class ComponentController : public UnitComponent {
public:
    enum class State {
        /// Under a forced order: enemies on the way are ignored.
        moving,
        moving_non_block,
        attacking,
        idle,
        death,
    };

    State getState() const { return _state; }

    /// The path starts where the unit stands.
    void move(std::span<const engine::Vec2> path, bool forced);
    void stop();
    /// While the target has health, the unit engages nothing else.
    void attack(const std::weak_ptr<ComponentTargetable>& target);
    /// An order without candidates, which starts the hero skills that need no target.
    void attack();
    void captureTargetsToAttack(std::span<const TargetInfo> inAttackRadius,
                                std::span<const TargetInfo> inAggressionRadius);
    /// Sends the whole squad back into formation when this member stands off its ring.
    void resolveCollistions();

    void update(float dt) override;
    void dispatch(const ComponentEvent& event) override;

private:
    void disengage(State state);
    void takeAttackOrder(std::span<const TargetInfo> candidates);
    /// Sends the order even with no candidate left, and answers whether there was one.
    bool orderAttackAmong(std::span<const TargetInfo> found);

    State _state = State::idle;
    /// The first candidate of the last radar result, to notice that all targets are gone.
    std::weak_ptr<ComponentTargetable> _currentTarget;
    std::weak_ptr<ComponentTargetable> _orderedTarget;
    float _idleTime = 0;
    /// Kept for its capacity.
    std::vector<TargetInfo> _candidates;
};

template <>
ComponentController::State strTo<ComponentController::State>(std::string_view text);
template <>
std::string toStr<ComponentController::State>(ComponentController::State state);
