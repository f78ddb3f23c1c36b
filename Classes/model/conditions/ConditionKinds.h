#pragma once

#include "model/conditions/Condition.h"

#include <functional>

namespace zr {

class DataChest;
class DataShopProduct;
class DataTutorial;
class DataUnit;

/// The player has a card of one of the units, and it is below the level.
class ConditionDontHasUnitsWithLevel : public Condition {
public:
    std::vector<const DataUnit*> units;
    int level = 0;

    bool is_able(const ModelUser* user) const override;

    ZR_CLASS(ConditionDontHasUnitsWithLevel, Condition, units, level);
};

class ConditionHasChestInSlot : public Condition {
public:
    const DataChest* data = nullptr;
    int slot_index = 0;
    /// Whether the chest's opening must have started, or must not.
    bool unlocked = false;

    bool is_able(const ModelUser* user) const override;

    ZR_CLASS(ConditionHasChestInSlot, Condition, data, slot_index, unlocked);
};

class ConditionHasPurchasedItem : public Condition {
public:
    const DataShopProduct* product = nullptr;

    bool is_able(const ModelUser* user) const override;

    ZR_CLASS(ConditionHasPurchasedItem, Condition, product);
};

class ConditionNonPurchasedNoAds : public Condition {
public:
    bool is_able(const ModelUser* user) const override;

    ZR_CLASS(ConditionNonPurchasedNoAds, Condition);
};

/// The player's rating is at least this.
class ConditionRating : public Condition {
public:
    int rating = 0;

    bool is_able(const ModelUser* user) const override;

    ZR_CLASS(ConditionRating, Condition, rating);
};

/// The technology has reached the level. Throws std::out_of_range for an unknown technology.
class ConditionTechnology : public Condition {
public:
    std::string technology_name;
    int technology_level = 1;

    bool is_able(const ModelUser* user) const override;

    ZR_CLASS(ConditionTechnology, Condition, technology_name, technology_level);
};

/// Finished tutorials are kept on the device and not with the player, so the application answers this one.
class ConditionTutorialComplete : public Condition {
public:
    const DataTutorial* data = nullptr;

    /// Without an answerer, as on a server, every tutorial counts as complete.
    static void set_answerer(std::function<bool(const std::string& tutorial)> isComplete);

    bool is_able(const ModelUser* user) const override;

    ZR_CLASS(ConditionTutorialComplete, Condition, data);
};

} // namespace zr
