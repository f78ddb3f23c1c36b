/*
 * Drops a bomb at a random point on each strike and lets it explode after a short fuse. The
 * damage, side and point are fixed at the drop and travel with the delayed call, so the explosion
 * does not need the unit. It does need the battle, and does nothing once that is gone.
 */
#include "scenes/battle/components/attacks/ComponentAttackAirstrike.h"

#include "core/runtime/Exception.h"
#include "core/runtime/Random.h"
#include "core/runtime/XmlAccessors.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "scenes/battle/BattleView.h"
#include "scenes/battle/FieldGeometry.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/viewes/Effects.h"
#include "scenes/battle/viewes/Unit.h"

namespace {

constexpr float kBombRadius = 100;
constexpr float kFuseTime = 0.2f;
constexpr int kBombZ = 50;

} // namespace

void ComponentAttackAirstrike::loadXml(const pugi::xml_node& element) {
    ComponentAttackTimed::loadXml(element);
    _bompPath = get<std::string>(element, "bomb_path");
    ASSERT(!_bompPath.empty());
}

void ComponentAttackAirstrike::strike() {
    const auto battle = lockBattle();
    if (!battle)
        return;
    const engine::Vec2 scatter{2 * Random::unit() - 1, 2 * Random::unit() - 1};
    // Taking off the bomb radius holds the blast within reach along each axis. With an attack
    // radius of 300, a draw of 1 gives an offset of 200 before flattening.
    const engine::Vec2 point = getUnit().getPosition() + flattened(scatter * (_attackRadius - kBombRadius));
    const Bomb bomb{battle, getUnit().getComponentAttack(), ownSide(), point, createEventDamage()};

    const auto node = xmlLoader::load_node(_bompPath);
    ASSERT(node);
    node->setPosition(point);
    battle->getScene()->addObjectToWorld(node, kBombZ);
    // The bomb is captured by value because strike returns before the fuse ends.
    node->runAction(engine::sequence({engine::delay(kFuseTime), engine::call([bomb] { explode(bomb); })}));
}

void ComponentAttackAirstrike::explode(const Bomb& bomb) {
    const auto battle = bomb.battle.lock();
    if (!battle)
        return;
    hitAll(findEnemies(*battle, bomb.side, bomb.point, kBombRadius), bomb.hit);
    // The hit lands either way; only the shot event needs the airstrike alive.
    if (const auto airstrike = bomb.airstrike.lock())
        airstrike->notify(ComponentEventTimedText(ComponentEvent::attack_shot, 0));
    showExplosion(*battle->getScene(), bomb.point);
}
