/*
 * Asks the battle for a safe jump when a loss of health leaves the unit below a share of its full
 * health, a random draw succeeds and the cooldown has run out. The cooldown starts full, so a new
 * unit cannot jump this way in its first 20 seconds.
 */
#include "scenes/battle/components/ComponentSafeJump.h"

#include "core/runtime/Exception.h"
#include "core/runtime/Random.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/viewes/Unit.h"

namespace {

/// Of the full health.
constexpr float kDangerShare = 0.15f;

} // namespace

void ComponentSafeJump::onInit() {
    // dispatch uses the health without a check of its own.
    ASSERT(getUnit().getComponentHealth());
    _jumpChance = chance(Parameter::safe_jump);
}

void ComponentSafeJump::dispatch(const ComponentEvent& event) {
    if (event.type != ComponentEvent::health_decreased || _jumpChance <= 0)
        return;
    const ComponentHealth& health = *getUnit().getComponentHealth();
    const bool inDanger = health.getCurrentHealth() / health.getDefaultHealth() < kDangerShare;
    // With 14 health of 100 the unit is in danger, with 20 it is not. The draw comes first, so it
    // uses up a random number even when the other conditions fail.
    if (Random::unit() < _jumpChance && inDanger && _jumpCooldown <= 0)
        jump();
}

// Checks neither the chance nor the cooldown; that is left to the caller.
void ComponentSafeJump::jump() {
    _jumpCooldown = kCooldown;
    if (const auto battle = lockBattle())
        battle->requestSafeJump(&getUnit());
}
