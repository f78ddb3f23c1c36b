#pragma once

#include "scenes/battle/components/attacks/ComponentAttackHeroSkills.h"

class ComponentAnimationControllerSpine12Dir;

/// Skill 0 is an aimed shot. Skill 1 is a pulse that hits all round her and raises her shield.
class ComponentAttackHeroElizabeth : public ComponentAttackHeroSkills {
public:
    void link() override;

private:
    enum Skill { aimedShot, pulse };

    void onSkillActivated(int index) override;
    std::string_view getAnimationSkillName(int index) const override;
    bool needTargetToShootingSkill(int index) const override { return index == aimedShot; }
    void prepare() override;
    void shootSkill0() override { attack(aimedShot); }
    void shootSkill1() override;

    const ComponentAnimationControllerSpine12Dir* _directionalAnimation = nullptr;
};
