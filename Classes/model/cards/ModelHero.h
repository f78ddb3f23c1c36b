#pragma once

#include "model/skills/HeroSkill.h"

namespace zr {

class DataUnit;

/// A hero measured by the hero ladder. The rules keep heroes as `ModelUnit` cards instead. What lies past the ladder's
/// end counts as 0.
class ModelHero : public Object {
public:
    const DataUnit* unit_data = nullptr;
    std::vector<IntrusivePtr<HeroSkill>> skills;
    int level = 0;
    int collected_cards = 0;
    int exp = 0;

    int get_level() const { return level; }
    void set_level(int value) { level = value; }
    /// Despite the name, true once the hero is obtained.
    bool is_locked() const { return level > 0; }
    void add_cards(int count) { collected_cards += count; }
    int get_collected_cards() const { return collected_cards; }
    int get_cards_to_next_level() const;
    int get_skill_points() const;
    int get_free_skill_points() const;
    int get_exp_to_next_level() const;
    int get_cost_of_buy_level() const;

    ZR_CLASS(ModelHero, Object, unit_data, skills, level, collected_cards, exp);
};

} // namespace zr
