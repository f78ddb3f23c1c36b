#pragma once

#include "base/IntrusivePtr.h"

#include <vector>

class Unit;

/// A side's hero: on the field, landing, or waiting to land again. Times are in seconds.
class HeroInfo {
public:
    struct Skill {
        /// Since the last use.
        float elapsed = 0;
        float activeLeft = 0;
        float duration = 0;
        float cooldown = 0;
    };

    /// A skill is blocked while another one is active.
    enum SkillState { active, coolingDown, blocked, ready };

    HeroInfo();
    HeroInfo(const HeroInfo&);
    HeroInfo& operator=(const HeroInfo&);
    ~HeroInfo();

    Unit* getUnit() const { return unit.get(); }
    /// The cooldowns go on from where the last hero left them.
    void setUnit(const IntrusivePtr<Unit>& hero);

    bool hasSkill(int index) const { return index >= 0 && index < std::ssize(skills); }
    /// A skill that the hero lacks is never ready.
    SkillState getCurrentSkillState(int index) const;

    void update(float dt);

    // What a hero that was taken off lands with. A health of 0 means full health.
    int veteranCounter = 0;
    float health = 0;

    float timeWithoutHero = 0;
    float resurrectionDelay = 0;
    float timeOnField = 0;
    float takeOffDelay = 0;
    /// The capsule is on its way.
    bool landing = false;
    std::vector<Skill> skills;
    IntrusivePtr<Unit> unit;
};
