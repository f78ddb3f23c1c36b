#include "scenes/battle/components/attacks/ComponentAttackHeroCommander.h"

#include "toolkit/layout/LayoutPaths.h"

#include <span>

void ComponentAttackHeroCommander::chooseTarget(std::span<const TargetInfo> candidates) {
    if (skillActivated(rockets))
        chooseRandomTarget(candidates);
    else
        ComponentAttackHeroSkills::chooseTarget(candidates);
}

void ComponentAttackHeroCommander::onSkillActivated(int index) {
    if (index == grenade)
        orderAttack();
}

void ComponentAttackHeroCommander::shootSkill1() {
    createBullet(rockets, xml::scenesBattleBullets::HERO_COMMANDER_ROCKET);
    healing(rockets);
}

void ComponentAttackHeroCommander::checkTargetHealth() {
    // Without a target he takes the radar's next order, and so a new random target, while still attacking.
    if (skillActivated(rockets))
        _target.reset();
    else
        ComponentAttackHeroSkills::checkTargetHealth();
}
