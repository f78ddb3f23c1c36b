#pragma once

#include "model/battle/Side.h"
#include "scenes/battle/components/ComponentEvent.h"
#include "toolkit/nodes/PlainNodes.h"

class BattleController;

/// A shell. The node runs along the ground to where the target stood at the launch, while its child "skin" flies the
/// arc; on landing it deals area damage and runs "explosion", which must remove it.
class ParabolicBullet : public NodeExt_ {
public:
    /// The target must exist. Call this first.
    void setTarget(const std::weak_ptr<ComponentTargetable>& target);
    /// Starts from `offset` off the attacker's position.
    void setBase(const ComponentAttack* attack, engine::Vec2 offset, const ComponentEventDamage& hit, float radius);

    bool init() override;
    using NodeExt_::setProperty;
    bool setProperty(const std::string& name, const std::string& value) override;
    void onLoaded() override;
    void update(float dt) override;

private:
    void damage(BattleController& battle);

    std::weak_ptr<BattleController> _controller;
    engine::Node* _skin = nullptr;
    engine::Vec2 _start;
    engine::Vec2 _targetPoint;
    Side _side = Side::unknown;
    float _parabolicHeight = 100;
    float _duration = 1;
    /// When above 0, it decides the duration.
    float _velocity = 0;
    float _elapsed = 0;
    float _damageRadius = 100;
    bool _rotateSkin = false;
    ComponentEventDamage _damage;
    std::string _sound;
};
