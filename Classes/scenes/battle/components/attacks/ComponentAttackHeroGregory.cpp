/*
 * Maps the two skills onto the shared skill actions; the one that needs a target also drops the
 * current target when it starts.
 */
#include "scenes/battle/components/attacks/ComponentAttackHeroGregory.h"

#include "toolkit/layout/LayoutPaths.h"

void ComponentAttackHeroGregory::onSkillActivated(int index) {
    if (index == toxin)
        orderAttack();
}

void ComponentAttackHeroGregory::shootSkill0() {
    healing(triage);
    healingMass(triage);
}

void ComponentAttackHeroGregory::shootSkill1() {
    createBullet(toxin, xml::scenesBattleBullets::HERO_GREGORY_POISON);
}
