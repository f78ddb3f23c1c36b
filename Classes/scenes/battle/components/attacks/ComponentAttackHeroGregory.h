#pragma once

#include "scenes/battle/components/attacks/ComponentAttackHeroSkills.h"

/// Skill 0 heals him and the squads around him. Skill 1 lobs poison shells.
class ComponentAttackHeroGregory : public ComponentAttackHeroSkills {
private:
    enum Skill { triage, toxin };

    void onSkillActivated(int index) override;
    std::string_view getAnimationSkillName(int index) const override { return index == triage ? "krit2" : "krit1"; }
    bool needTargetToShootingSkill(int index) const override { return index == toxin; }
    void shootSkill0() override;
    void shootSkill1() override;
};
