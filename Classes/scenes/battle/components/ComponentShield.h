#pragma once

#include "engine/skeleton/SkeletonNode.h"
#include "scenes/battle/components/UnitComponent.h"

/// Absorbs hits from two pools, the squad's first, and may ask for shields when the unit is hit without one.
/// Listed after the health, any shield stops a whole hit; listed before it, the hit that breaks the shield lands in
/// full.
class ComponentShield : public UnitComponent {
public:
    float getCurrentShield() const { return _shield + _squadShield; }
    // Each raises its pool to at least `value`.
    void setShield(float value);
    void setShieldBySquad(float value);
    void removeShieldBySquad();

    void loadXml(const pugi::xml_node& element) override;
    void onInit() override;
    void update(float dt) override { _damageAnimationTime -= dt; }
    void dispatch(const ComponentEvent& event) override;

private:
    void doDamage(float amount);
    void onDamaged(float amount);
    void askForShields();

    std::string _shieldNodePath;
    IntrusivePtr<engine::SkeletonNode> _shieldNode;
    float _shield = 0;
    float _squadShield = 0;
    /// Seconds until the view may flash again.
    float _damageAnimationTime = 0;
    float _activateChance = 0;
    float _activateToAllChance = 0;
};
