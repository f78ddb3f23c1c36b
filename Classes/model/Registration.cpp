#include "model/Registration.h"

namespace zr {

void register_data_model(Factory& factory) {
    register_ability_records(factory);
    register_achievement_records(factory);
    register_area_records(factory);
    register_auto_actions(factory);
    register_card_records(factory);
    register_chest_records(factory);
    register_conditions(factory);
    register_general_records(factory);
    register_resource_records(factory);
    register_reward_records(factory);
    register_shop_records(factory);
    register_skill_records(factory);
    register_technology_records(factory);
    register_tutorial_records(factory);
    register_unit_records(factory);
}

} // namespace zr
