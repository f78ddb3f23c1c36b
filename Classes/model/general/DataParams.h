#pragma once

#include "model/general/UserTimers.h"
#include "model/shop/DataShopProduct.h"

namespace zr {

class DataChest;
class DataUnit;

/// The game's global parameters: one record, named `DEFAULT`. Costs are in gems and times in seconds.
class DataParams : public Object {
public:
    static constexpr const char* DEFAULT = "default";
    static constexpr const char* APP_VERSION = "1.8";
    static constexpr int TIME_TO_UPDATE_PROFILE = 60;
    static constexpr int TIME_FRIENDLY_BATTLE_TTL = 60;
    static constexpr int TIME_TO_REFRESH_ONLINE_STATUS = 15;
    static constexpr int TIME_ONLINE_TTL = 60;
    static constexpr int FRIENDS_MAX = 50;

    std::string name;
    std::string app_package;
    int chest_slots_count = 0;
    int chest_freechest_cooldown = 0;
    int unlock_ability_slot_cost = 0;
    int hero_skills_reset_cost = 0;
    int change_name_cost = 0;
    std::vector<const DataShopProduct*> shop_products;
    /// The shop shows one of these at a time, above its catalogue.
    std::vector<const DataShopProduct*> shop_offers;
    int reward_video_amount = 0;
    std::map<UserTimers, int> reward_video_frequence;
    float hero_death_colldowm = 60;
    float hero_teleport_cooldown = 30;
    /// Bounds a skill's level, which stays below it.
    int max_level_of_hero = 0;
    /// A new player's first chests, given in this order before chance takes over.
    std::vector<const DataChest*> chests_sequence;
    std::vector<DataShopProduct> title_scene_banners;
    std::vector<const DataUnit*> heroes_order;
    std::string url_privacy_policy;
    std::string url_terms_of_use;

    ZR_CLASS(DataParams, Object, name, app_package, chest_slots_count, chest_freechest_cooldown,
             unlock_ability_slot_cost, hero_skills_reset_cost, change_name_cost, shop_products, shop_offers,
             reward_video_amount, reward_video_frequence, hero_death_colldowm, hero_teleport_cooldown,
             max_level_of_hero, chests_sequence, title_scene_banners, heroes_order, url_privacy_policy,
             url_terms_of_use);
};

} // namespace zr
