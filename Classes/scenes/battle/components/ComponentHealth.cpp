/*
 * Keeps the health of a unit and everything that changes it over time. Hits and poison go through
 * setCurrentHealth, which spots the moment of death and restarts the wait for regeneration, while
 * regeneration and healing go through restore, which stops at the maximum. dispatch takes in hits,
 * healing and invulnerability, and update then runs their timers. The particles follow the effects
 * they belong to.
 */
#include "scenes/battle/components/ComponentHealth.h"

#include "scenes/battle/components/ComponentController.h"
#include "scenes/battle/components/ComponentShield.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/viewes/Effects.h"
#include "scenes/battle/viewes/Unit.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/layout/Macros.h"

void ComponentHealth::onInit() {
    _defaultHealth = _currentHealth = parameter(Parameter::health);
    _regenerationDelay = parameter(Parameter::health_regeneration_delay);
    _regenerationValue = parameter(Parameter::health_regeneration_value);
    // Armor is stored as the share of damage that gets through: 25 becomes 0.75, and 100 lets
    // nothing pass.
    _armor = (100 - parameter(Parameter::armor)) / 100;
    _dodge = chance(Parameter::dodge);
}

void ComponentHealth::dispatch(const ComponentEvent& event) {
    switch (event.type) {
    case ComponentEvent::take_damage:
        takeHit(event.as<ComponentEventDamage>());
        break;
    case ComponentEvent::heal_over_time:
        startHealing(event.as<ComponentEventHealing>());
        break;
    case ComponentEvent::invulnerable:
        // A shorter grant never cuts a longer one: with 3 seconds left, a new 2 changes nothing.
        _invulnerableTime = std::max(_invulnerableTime, event.as<ComponentEventValue>().value);
        break;
    case ComponentEvent::veteran_gained: {
        // Both values grow by the same factor, so the share of health is kept: 60 of 100 with a
        // factor of 1.2 becomes 72 of 120.
        const float increase = parameter(Parameter::veteran_health_increase);
        _currentHealth *= increase;
        _defaultHealth *= increase;
        notify(ComponentEvent::health_decreased);
        break;
    }
    default:
        break;
    }
}

bool ComponentHealth::blocks(const ComponentEventDamage& hit) const {
    const auto& shield = getUnit().getComponentShield();
    return (!hit.ignoreShield && shield && shield->getCurrentShield() > 0) || _invulnerableTime > 0;
}

void ComponentHealth::takeHit(const ComponentEventDamage& hit) {
    // A hit of 20 with an armor factor of 0.75 and a multiplier of 2 deals 30. The lookup throws
    // if the victim's kind is missing from the table.
    float dealt = hit.damage * _armor * hit.multipliers.at(record().kind);
    if (happens(_dodge) || blocks(hit)) {
        dealt = 0;
    } else {
        // Must come before the health changes, since creditKill reads it from within
        // setCurrentHealth.
        _lastAttackerSquad = hit.squadId;
        setCurrentHealth(_currentHealth - dealt);
        if (_currentHealth <= 0 && hit.energyOnMurder > 0)
            generateEnergyOnDeath(hit.energyOnMurder);
    }

    // Poison takes hold even from a hit that was dodged or blocked.
    if (hit.damageOverTime > 0 && hit.damageOverTimeDuration > 0) {
        // Poisons add up: each keeps its own strength and time, and a new one does not renew the
        // others.
        _poisons.push_back({hit.damageOverTime, hit.damageOverTimeDuration});
        createPoisonParticles();
    }

    // Observers are told of dodged and blocked hits too, with a damage of 0.
    observerDamaged.notify(this, dealt);
    if (const auto battle = lockBattle())
        battle->getModel().observerUnitDamaged.notify(this, dealt);
}

void ComponentHealth::setCurrentHealth(float health) {
    // Only the step from above zero to zero or below counts as a kill, so further damage to a dead
    // unit earns no second credit. Health is not clamped and may go below zero.
    if (_currentHealth > 0 && health <= 0)
        creditKill();
    const float before = std::exchange(_currentHealth, health);
    if (health < before) {
        notify(ComponentEvent::health_decreased);
        // Any loss starts the regeneration delay again.
        _idleTime = 0;
    } else if (health > before) {
        notify(ComponentEvent::health_increased);
    }
}

void ComponentHealth::creditKill() {
    // Poison names no squad, so its kill goes to the squad of the last hit that landed. The squad
    // may have left the battle since, hence the check.
    if (const auto battle = lockBattle(); battle && battle->getModel().hasSquad(_lastAttackerSquad))
        battle->getModel().getUnitFromSquad(_lastAttackerSquad)->dispatch(ComponentEvent::enemy_killed);
}

void ComponentHealth::generateEnergyOnDeath(int amount) {
    const auto battle = lockBattle();
    const Side victim = ownSide();
    // A bot earns nothing from its kills; another player does.
    if (!battle || !(victim == Side::opponent || (victim == Side::player && battle->isOnline())))
        return;
    battle->requestGenerateEnergy(oppositionOf(victim), amount, &getUnit());
    if (victim == Side::opponent) {
        xmlLoader::macros::set("count", toStr(amount));
        showOn(getUnit(), xml::scenesBattleViewes::ENERGY_INCREASE_ANIMATION);
    }
}

void ComponentHealth::startHealing(const ComponentEventHealing& heal) {
    // Pays out what is left of the previous healing before it is replaced: with 30 health and 3
    // seconds left, the call restores all 30 at once, up to the maximum.
    healing(_healTime);
    _healTime = heal.duration;
    _healAmount = heal.amount;
    if (_healTime > 0 && _healAmount > 0)
        createHealingParticles();
}

void ComponentHealth::restore(float amount) {
    _currentHealth = std::min(_defaultHealth, _currentHealth + amount);
    notify(ComponentEvent::health_increased);
}

void ComponentHealth::update(float dt) {
    regeneration(dt);
    healing(dt);
    invulnerability(dt);
    poison(dt);
}

void ComponentHealth::regeneration(float dt) {
    const auto& controller = getUnit().getComponentController();
    if (!controller || controller->getState() != ComponentController::State::idle)
        return;
    // Only idle time counts. Moving or fighting pauses the count without clearing it; losing
    // health clears it.
    _idleTime += dt;
    if (_regenerationValue > 0 && _idleTime >= _regenerationDelay && _currentHealth < _defaultHealth)
        restore(_regenerationValue * dt);
}

void ComponentHealth::healing(float dt) {
    if (_healTime <= 0 || _healAmount <= 0)
        return;
    // Dividing what is left by the time left keeps the rate even: 30 over 3 seconds gives 5 in
    // half a second, and the remaining 25 over 2.5 seconds is still 10 per second.
    const float part = _healAmount / _healTime * dt;
    _healAmount -= part;
    _healTime -= dt;
    restore(part);
    // Rounding may use up the amount a moment before the time.
    if (_healTime <= 0 || _healAmount <= 0)
        removeHealingParticles();
}

void ComponentHealth::invulnerability(float dt) {
    if (_invulnerableTime > 0)
        _invulnerableTime -= dt;
}

void ComponentHealth::poison(float dt) {
    if (_poisons.empty())
        return;
    for (Poison& poison : _poisons) {
        // Poison passes by armor, dodge, shield and invulnerability. Strengths of 4 and 6 take 2
        // and 3 in a frame of half a second.
        const float damage = dt * poison.healthPerSecond;
        poison.secondsLeft -= dt;
        // This notifies at once, from inside the loop, so no handler may add a poison here:
        // growing the vector would invalidate the iteration.
        setCurrentHealth(_currentHealth - damage);
        observerDamaged.notify(this, damage);
    }
    std::erase_if(_poisons, [](const Poison& poison) { return poison.secondsLeft <= 0; });
    if (_poisons.empty())
        removePoisonParticles();
}

void ComponentHealth::createHealingParticles() {
    // A renewed healing replaces the old effect, so there is one at a time.
    removeHealingParticles();
    _healingParticles = showOn(getUnit(), xml::scenesBattleViewes::HEALING_PARTICLES);
}

void ComponentHealth::removeHealingParticles() {
    discard(_healingParticles);
}

void ComponentHealth::createPoisonParticles() {
    // All poisons share one effect, which stays until the last of them has run out.
    if (!_poisonParticles)
        _poisonParticles = showOn(getUnit(), xml::scenesBattleViewes::POISON_PARTICLES);
}

void ComponentHealth::removePoisonParticles() {
    discard(_poisonParticles);
}
