#pragma once

#include "model/skills/UnitSkill.h"
#include "model/units/DataUnit.h"

namespace zr {

class RequestUnitSkillsReset;
class RequestUnitSkillsTrain;
class RequestUnitUpgradeLevel;

/// A player's card of one hero. What lies past the end of the cards ladder counts as 0.
class ModelUnit : public Object {
public:
    const DataUnit* data = nullptr;
    int collected_cards = 0;
    /// 0 until the first card arrives.
    int level = 0;
    /// The two active skills, then the passive one.
    std::vector<IntrusivePtr<UnitSkill>> skills;

    int get_level() const { return level; }
    bool has_next_level() const;
    int get_skill_points() const;
    int get_free_skill_points() const;
    int get_cards_to_next_level() const;
    /// Gold.
    int get_cost_to_upgrade() const;

    ZR_CLASS(ModelUnit, Object, data, collected_cards, level, skills);
};

/// A player's hero cards.
class SystemCards : public Object {
public:
    std::map<std::string, IntrusivePtr<ModelUnit>> units;

    void initialize(ModelUser* user);
    void initialize_unit(ModelUser* user, const std::string& name);

    /// Null for a unit without a card.
    ModelUnit* find_card(const DataUnit* unit) const;

    // These throw std::out_of_range for a unit without a card.
    int get_cards_to_next_level(const DataUnit* unit) const;
    int get_cost_to_upgrade(const DataUnit* unit) const;
    int get_skill_points(const DataUnit* unit) const;
    int get_free_skill_points(const DataUnit* unit) const;

    void upgrade_level(ModelUser* user, const RequestUnitUpgradeLevel* request);
    void train_skills(ModelUser* user, const RequestUnitSkillsTrain* request);
    void reset_skills(ModelUser* user, const RequestUnitSkillsReset* request);

    // These do nothing for a unit without a card.
    void add_cards(ModelUser* user, const DataUnit* unit, int count);
    void set_level(ModelUser* user, const DataUnit* unit, int level);

    void push_changes(ModelUser* user, ModelUnit* card);

    ZR_CLASS(SystemCards, Object, units);
};

} // namespace zr
