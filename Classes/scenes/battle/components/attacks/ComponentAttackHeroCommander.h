#pragma once

#include "scenes/battle/components/attacks/ComponentAttackHeroSkills.h"

/// Skill 0 is a blast all round him. Skill 1 fires rockets at random targets, each of which heals him.
class ComponentAttackHeroCommander : public ComponentAttackHeroSkills {
public:
    void chooseTarget(std::span<const TargetInfo> candidates) override;

private:
    enum Skill { grenade, rockets };

    void onSkillActivated(int index) override;
    std::string_view getAnimationSkillName(int index) const override {
        return index == grenade ? "krit_granate" : "krit_rocket";
    }
    bool needTargetToShootingSkill(int index) const override { return index == rockets; }
    void shootSkill0() override { attackMass(grenade); }
    void shootSkill1() override;
    void checkTargetHealth() override;
};
