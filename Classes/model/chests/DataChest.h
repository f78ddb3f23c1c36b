#pragma once

#include "model/chests/ChestRarity.h"
#include "model/general/DataLocale.h"
#include "model/rewards/DataReward.h"

namespace zr {

class DataChestVisual : public Object {
public:
    std::string icon_small;
    std::string icon_big;
    std::string icon_shop;
    std::string icon_victory;
    std::string open_animation;
    const DataLocale* locale_name = nullptr;

    ZR_CLASS(DataChestVisual, Object, icon_small, icon_big, icon_shop, icon_victory, open_animation, locale_name);
};

/// A kind of chest. A vacant slot holds the record "empty", and the free chest's slot holds "free".
class DataChest : public Object {
public:
    std::string name;
    /// Seconds.
    int open_diration = 0;
    ChestRarity rarity;
    DataChestVisual visual;
    Rewards rewards;

    ZR_CLASS(DataChest, Object, name, open_diration, rarity, visual, rewards);
};

} // namespace zr
