/*
 * Runs two hero skills: an aimed shot whose clip follows the direction to the target, and a pulse
 * that orders its attack at once and combines a shield with mass damage. link must find the
 * directional animation before a skill clip is requested.
 */
#include "scenes/battle/components/attacks/ComponentAttackHeroElizabeth.h"

#include "core/runtime/Exception.h"
#include "scenes/battle/components/animation/ComponentAnimationControllerSpine12Dir.h"
#include "scenes/battle/viewes/Unit.h"

void ComponentAttackHeroElizabeth::link() {
    _directionalAnimation = getUnit().findComponent<ComponentAnimationControllerSpine12Dir>().get();
    ASSERT(_directionalAnimation);
}

void ComponentAttackHeroElizabeth::onSkillActivated(int index) {
    if (index == pulse)
        orderAttack();
}

std::string_view ComponentAttackHeroElizabeth::getAnimationSkillName(int index) const {
    return index == aimedShot ? _directionalAnimation->selectDirectionOnAttack().skillAnimation : "krit2";
}

void ComponentAttackHeroElizabeth::prepare() {
    ComponentAttackHeroSkills::prepare();
    // The aim is shown only while the aimed shot is active.
    if (skillActivated(aimedShot))
        showAim();
}

void ComponentAttackHeroElizabeth::shootSkill1() {
    createShield(pulse);
    attackMass(pulse);
}
