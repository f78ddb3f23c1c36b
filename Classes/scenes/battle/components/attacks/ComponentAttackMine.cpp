/*
 * Holds the base attack cycle back until the arming time is over, answers its first shot with a
 * blast, then counts down the removal delay and has the battle delete the unit.
 */
#include "scenes/battle/components/attacks/ComponentAttackMine.h"

#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/viewes/Unit.h"
#include "toolkit/nodes/NodeLookup.h"
#include "toolkit/widgets/SpineNode.h"

void ComponentAttackMine::update(float dt) {
    if (std::exchange(_appearPending, false))
        notify(ComponentEvent::unit_appeared);
    _armingTime -= dt;
    if (_armingTime < 0)
        ComponentAttack::update(dt);
    if (!_exploded)
        return;
    _removalDelay -= dt;
    if (const auto battle = _removalDelay <= 0 ? lockBattle() : nullptr)
        battle->deleteUnit(&getUnit());
}

void ComponentAttackMine::shoot() {
    // The cycle keeps running during the removal delay, so a further shot must not blast again.
    if (_exploded) {
        _attacking = false;
        return;
    }
    blast();
    notify(ComponentEvent::unit_death);
    _exploded = true;
    if (auto* skin = getNodeByPath<SpineNode>(&getUnit(), "skin"))
        skin->setAnimation(SpineNode::defaultTrackNumber, "attack", false);
}
