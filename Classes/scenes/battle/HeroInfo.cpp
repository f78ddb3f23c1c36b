/*
 * Tracks whether the hero is on the field and the timers of its active skills. setUnit starts or
 * ends a stay; update then advances either the time without a hero, or the time on the field and
 * the skill timers as getCurrentSkillState directs.
 */
#include "scenes/battle/HeroInfo.h"

#include "model/DataStorage.h"
#include "scenes/battle/viewes/Unit.h"

#include <algorithm>

namespace {

constexpr std::size_t kActiveSkills = 2;

} // namespace

HeroInfo::HeroInfo() : takeOffDelay(zr::game_params().hero_teleport_cooldown) {}

HeroInfo::HeroInfo(const HeroInfo&) = default;
HeroInfo& HeroInfo::operator=(const HeroInfo&) = default;
HeroInfo::~HeroInfo() = default;

void HeroInfo::setUnit(const IntrusivePtr<Unit>& hero) {
    unit = hero;
    timeOnField = 0;
    if (!unit)
        return;
    skills.resize(kActiveSkills);
    for (std::size_t index = 0; index < kActiveSkills; ++index) {
        const zr::DataSkillActive& record = unit->getData()->active_skills.at(index);
        // elapsed is carried over, so a cooldown resumes where it stood when a hero is set again,
        // while activeLeft returns to its default.
        skills[index] = {.elapsed = skills[index].elapsed, .duration = record.duration, .cooldown = record.cooldown};
    }
}

HeroInfo::SkillState HeroInfo::getCurrentSkillState(int index) const {
    if (!hasSkill(index))
        return blocked;
    const Skill& skill = skills[index];
    // While another skill is active this one is blocked, and as update skips that state, its
    // cooldown stands still.
    if (std::ranges::any_of(skills, [&](const Skill& other) { return &other != &skill && other.activeLeft > 0; }))
        return blocked;
    if (skill.activeLeft > 0)
        return active;
    return skill.elapsed < skill.cooldown ? coolingDown : ready;
}

void HeroInfo::update(float dt) {
    if (!unit) {
        timeWithoutHero += dt;
        return;
    }
    timeOnField += dt;
    for (int index = 0; hasSkill(index); ++index) {
        const SkillState state = getCurrentSkillState(index);
        if (state == active)
            skills[index].activeLeft -= dt;
        else if (state == coolingDown)
            skills[index].elapsed += dt;
    }
}
