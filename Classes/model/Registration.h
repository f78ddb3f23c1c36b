/*
 * Declares the single entry point that fills a factory with the data model's classes, and the
 * functions for separate features that it calls in turn. Each takes the factory by reference and
 * adds to it.
 */
#pragma once

namespace zr {

// A forward declaration is enough for references, so sources that include this header do not
// depend on the factory's definition.
class Factory;

/// Registers every feature below. `Factory::shared()` calls it.
void register_data_model(Factory& factory);

// Each is defined by ZR_DEFINE_CLASSES in its feature's folder.
void register_ability_records(Factory& factory);
void register_achievement_records(Factory& factory);
void register_area_records(Factory& factory);
void register_auto_actions(Factory& factory);
void register_card_records(Factory& factory);
void register_chest_records(Factory& factory);
void register_conditions(Factory& factory);
void register_general_records(Factory& factory);
void register_resource_records(Factory& factory);
void register_reward_records(Factory& factory);
void register_shop_records(Factory& factory);
void register_skill_records(Factory& factory);
void register_technology_records(Factory& factory);
void register_tutorial_records(Factory& factory);
void register_unit_records(Factory& factory);

// The groups and their order match the calls in `register_data_model`, which makes a forgotten
// call easy to spot by comparing the two. A function that is called but not defined fails at link
// time.
void register_ability_rules(Factory& factory);
void register_account_messages(Factory& factory);
void register_achievement_rules(Factory& factory);
void register_card_rules(Factory& factory);
void register_cheat_requests(Factory& factory);
void register_chest_rules(Factory& factory);
void register_friend_rules(Factory& factory);
void register_match_rules(Factory& factory);
void register_protocol_roots(Factory& factory);
void register_resource_rules(Factory& factory);
void register_reward_messages(Factory& factory);
void register_technology_rules(Factory& factory);

void register_battle_commands(Factory& factory);
void register_gameplay_actions(Factory& factory);
void register_room_messages(Factory& factory);

} // namespace zr
