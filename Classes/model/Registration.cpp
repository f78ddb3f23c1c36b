/*
 * Passes one factory to the registration function of each feature, in three groups: records first,
 * then rules and messages, then what belongs to battles and rooms.
 */
#include "model/Registration.h"

namespace zr {

// A new feature needs both a declaration in the header and a call here. Without the call the
// program still builds, but this function leaves the feature's classes out of the factory. The
// factory is only borrowed for the duration of the call.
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

    register_ability_rules(factory);
    register_account_messages(factory);
    register_achievement_rules(factory);
    register_card_rules(factory);
    register_cheat_requests(factory);
    register_chest_rules(factory);
    register_friend_rules(factory);
    register_match_rules(factory);
    register_protocol_roots(factory);
    register_resource_rules(factory);
    register_reward_messages(factory);
    register_technology_rules(factory);

    register_battle_commands(factory);
    register_gameplay_actions(factory);
    register_room_messages(factory);
}

} // namespace zr
