#pragma once

#include "core/runtime/Observer.h"
#include "engine/scene/Node.h"
#include "scenes/battle/components/UnitComponent.h"

/// Holds a unit's health and turns hits into its loss; also runs regeneration, heals and poison. It does not remove a
/// dead unit: the battle does, at its next step, and hits land until then.
class ComponentHealth : public UnitComponent {
public:
    /// With the health that a hit or a tick of poison took, 0 for a hit that did nothing.
    Observer<void(ComponentHealth*, float)> observerDamaged;

    /// May be below 0.
    float getCurrentHealth() const { return _currentHealth; }
    float getDefaultHealth() const { return _defaultHealth; }
    /// The share of a hit that gets through.
    float getArmor() const { return _armor; }
    void setDefaultHealth(float health) { _defaultHealth = health; }
    /// Not clamped. A fall to 0 credits the squad of the last hit with the kill.
    void setCurrentHealth(float health);

    void onInit() override;
    void update(float dt) override;
    void dispatch(const ComponentEvent& event) override;

private:
    struct Poison {
        float healthPerSecond;
        float secondsLeft;
    };

    void takeHit(const ComponentEventDamage& hit);
    bool blocks(const ComponentEventDamage& hit) const;
    void startHealing(const ComponentEventHealing& heal);
    void restore(float amount);
    void creditKill();
    void generateEnergyOnDeath(int amount);

    void regeneration(float dt);
    void healing(float dt);
    void invulnerability(float dt);
    void poison(float dt);

    void createHealingParticles();
    void removeHealingParticles();
    void createPoisonParticles();
    void removePoisonParticles();

    float _currentHealth = 100;
    float _defaultHealth = 100;
    float _armor = 1;
    float _dodge = 0;
    int _lastAttackerSquad = 0;
    /// Seconds stood idle since the last loss of health.
    float _idleTime = 0;
    float _regenerationDelay = 2;
    float _regenerationValue = 20;
    float _healTime = 0;
    float _healAmount = 0;
    float _invulnerableTime = 0;
    std::vector<Poison> _poisons;
    IntrusivePtr<engine::Node> _healingParticles;
    IntrusivePtr<engine::Node> _poisonParticles;
};
