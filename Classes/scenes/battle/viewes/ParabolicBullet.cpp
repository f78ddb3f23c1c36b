/*
 * Flies a shell to a fixed point and deals area damage there. setTarget stores the point, setBase
 * takes the shooter's side, start and damage and settles the flight time, and update moves the
 * node and its skin until that time is up, then calls damage. Once launched, the flight no longer
 * reads the attacker or the target, only the battle controller.
 */
#include "scenes/battle/viewes/ParabolicBullet.h"

#include "core/runtime/Exception.h"
#include "core/runtime/Geometry.h"
#include "scenes/battle/components/ComponentAttack.h"
#include "scenes/battle/components/ComponentTargetable.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/viewes/Effects.h"
#include "scenes/battle/viewes/Unit.h"
#include "toolkit/resources/AudioEngine.h"

bool ParabolicBullet::init() {
    scheduleUpdate();
    return NodeExt_::init();
}

bool ParabolicBullet::setProperty(const std::string& name, const std::string& value) {
    if (name == "parabolic_height")
        _parabolicHeight = strTo<float>(value);
    else if (name == "velocity")
        _velocity = strTo<float>(value);
    else if (name == "duration")
        _duration = strTo<float>(value);
    else if (name == "rotate_skin")
        _rotateSkin = strTo<bool>(value);
    else if (name == "sound")
        _sound = value;
    else
        return NodeExt_::setProperty(name, value);
    return true;
}

void ParabolicBullet::onLoaded() {
    NodeExt_::onLoaded();
    _skin = getChildByName("skin");
    ASSERT(_skin);
}

void ParabolicBullet::setTarget(const std::weak_ptr<ComponentTargetable>& target) {
    const auto targetable = target.lock();
    ASSERT(targetable);
    // Only the position is kept, so a target that walks on is not followed.
    _targetPoint = targetable->getUnit().getPosition();
}

void ParabolicBullet::setBase(const ComponentAttack* attack, engine::Vec2 offset, const ComponentEventDamage& hit,
                              float radius) {
    const Unit& shooter = attack->getUnit();
    _controller = shooter.getBattleController();
    _side = shooter.getSide();
    _start = shooter.getPosition() + offset;
    _damage = hit;
    _damageRadius = radius;
    // This needs the target point, which is why setTarget goes first. A distance of 600 at a
    // velocity of 300 takes 2 seconds, whatever duration the layout gave.
    if (_velocity > 0)
        _duration = _start.distance(_targetPoint) / _velocity;
    setPosition(_start);
}

void ParabolicBullet::update(float dt) {
    const auto battle = _controller.lock();
    // Once the battle is gone the shell stays where it is and deals nothing.
    if (!battle)
        return;
    _elapsed += dt;
    // Capped at 1 so that a long frame does not overshoot. A duration of 0 skips the division and
    // lands the shell on its first update.
    const float t = _elapsed < _duration ? _elapsed / _duration : 1;
    // The skin's position is relative to the node, so the sum follows the visible shell, ground
    // run and height together.
    const engine::Vec2 before = getPosition() + _skin->getPosition();
    setPosition(_start.lerp(_targetPoint, t));
    // Zero at both ends and highest halfway: with a height of 100, t = 0.25 gives 75 and t = 0.5
    // gives 100.
    _skin->setPositionY(4 * t * (1 - t) * _parabolicHeight);
    // A step of zero has no direction, so the skin then keeps its last rotation.
    if (const engine::Vec2 step = getPosition() + _skin->getPosition() - before; _rotateSkin && step != engine::Vec2())
        _skin->setRotation(getDirectionByVector(step));
    if (_elapsed >= _duration) {
        // The node outlives the landing until its explosion event removes it; stopping the updates
        // keeps the damage from being dealt again.
        unscheduleUpdate();
        damage(*battle);
    }
}

void ParabolicBullet::damage(BattleController& battle) {
    battle.massiveDamage(_damage, _side, _targetPoint, _damageRadius);
    runEvent("explosion");
    if (!_sound.empty())
        AudioEngine::shared().playEffect(_sound, false, 1);
    showExplosion(*battle.getScene(), _targetPoint);
}
