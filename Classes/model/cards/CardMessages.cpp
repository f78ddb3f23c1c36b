/*
 * Checks and runs the requests that a player makes about a card. In each, can_execute reads the
 * user without changing anything, and execute passes that verdict to run_rule together with a call
 * into SystemCards. The methods called there subtract prices and assign levels without testing
 * them, so the conditions must be settled here.
 */
#include "model/cards/CardMessages.h"

#include "model/cards/ModelHero.h"
#include "model/framework/Containers.h"
#include "model/framework/Definition.h"

namespace zr {

bool RequestUnitUpgradeLevel::can_execute() const {
    const ModelUser* user = read_user();
    const ModelUnit* card = user->system_cards->find_card(data);
    // The order matters: the card may be null, and at the top level both prices read as 0, so
    // has_next_level has to rule that case out.
    return card && card->has_next_level() && card->collected_cards >= card->get_cards_to_next_level() &&
           user->system_resources->has_resource(Resource::gold, card->get_cost_to_upgrade());
}

IntrusivePtr<CommandBase> RequestUnitUpgradeLevel::execute() {
    return run_rule(can_execute(), "", [this](ModelUser* user) { user->system_cards->upgrade_level(user, this); });
}

bool RequestUnitSkillsTrain::can_execute() const {
    const ModelUnit* card = read_user()->system_cards->find_card(data);
    // A longer list would make at() throw in train_skills; a shorter one is allowed.
    if (!card || skills.size() > card->skills.size())
        return false;
    std::int64_t spent = 0;
    for (int index = 0; index < std::ssize(card->skills); ++index) {
        // A skill that the request leaves out keeps its points.
        const int level = entry_or(skills, index, card->skills[index]->level);
        // Levels run from 0 to one below the maximum: with max_level_of_hero at 5, 4 passes and 5
        // does not.
        if (level < 0 || level >= game_params().max_level_of_hero)
            return false;
        spent += level;
    }
    // Compares the total for the whole card, not the increase. With skills at 2, 1, 0 and a
    // request of {3}, spent is 3 + 1 + 0 = 4.
    return spent <= card->get_skill_points();
}

IntrusivePtr<CommandBase> RequestUnitSkillsTrain::execute() {
    return run_rule(can_execute(), "", [this](ModelUser* user) { user->system_cards->train_skills(user, this); });
}

bool RequestUnitSkillsReset::can_execute() const {
    const ModelUser* user = read_user();
    return user->system_cards->find_card(data) &&
           user->system_resources->has_resource(Resource::gems, game_params().hero_skills_reset_cost);
}

IntrusivePtr<CommandBase> RequestUnitSkillsReset::execute() {
    return run_rule(can_execute(), "", [this](ModelUser* user) { user->system_cards->reset_skills(user, this); });
}

ZR_DEFINE_CLASSES(register_card_rules, ModelHero, ModelUnit, SystemCards, RequestUnitBase, RequestUnitUpgradeLevel,
                  RequestUnitSkillsTrain, RequestUnitSkillsReset, ResponseChangedModelUnit);

} // namespace zr
