#pragma once

#include "scenes/battle/components/ComponentAttack.h"

#include <array>
#include <optional>

namespace zr {
class DataSkillActive;
class ModelUnit;
} // namespace zr

/// A hero's attack. While one of its two skills runs, the cycle takes that skill's timing and its shots do the skill's
/// work. Cooldowns are the battle controller's business.
class ComponentAttackHeroSkills : public ComponentAttack {
public:
    bool skillActivated(int index) const { return _skillActive.at(index); }
    float getPrepareDuration() const override;
    float getFrequence() const override;

    void update(float dt) override;
    void dispatch(const ComponentEvent& event) override;

protected:
    virtual void onSkillActivated(int index) = 0;
    virtual std::string_view getAnimationSkillName(int index) const = 0;
    virtual void shootSkill0() = 0;
    virtual void shootSkill1() = 0;
    virtual bool needTargetToShootingSkill(int index) const = 0;

    void prepare() override;
    void shoot() override;
    float skillParameter(int skillIndex, Parameter which) const override;

    // What skills are made of; each takes the skill's index.
    void attack(int index);
    void attackMass(int index);
    void createBullet(int index, const std::string& layout);
    void healing(int index);
    void healingMass(int index);
    void createShield(int index);
    /// Drops the target, so that the skill starts afresh.
    void orderAttack();

private:
    void activateSkill(int index);
    void deactivateSkill(int index);
    /// Whether the running skill attacks without a target.
    bool canStartAttack() const;
    // Should both skills run, the first does the shooting and the last sets the timing and the clip.
    std::optional<int> firstActiveSkill() const;
    std::optional<int> lastActiveSkill() const;
    const zr::DataSkillActive& skill(int index) const;
    /// The owner's card of this hero; without one every level is 0.
    const zr::ModelUnit* card() const;
    void showSkillMarker(bool shown);

    std::array<bool, 2> _skillActive{};
    /// Seconds that the running skill has left; never runs out for a skill without a duration.
    float _skillTimer = 0;
};
