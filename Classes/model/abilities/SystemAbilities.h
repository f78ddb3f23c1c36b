#pragma once

#include "model/abilities/DataAbility.h"

namespace zr {

class ModelUser;
class RequestAbilityConsume;
class RequestAbilityPurchase;
class RequestAbilitySelect;
class RequestAbilityUnlockSlot;
class RequestAbilityUnselect;

ZR_ENUMERATION(UnlockSlotAction, ads = 1, gems = 2);

/// A player's charges of one ability.
class ModelAbility : public Object {
public:
    const DataAbility* data = nullptr;
    int storage_count = 0;
    int consume_count = 0;

    ZR_CLASS(ModelAbility, Object, data, storage_count, consume_count);
};

/// A place for an ability that goes into battle. One that is locked by default opens for a single battle.
class ModelAbilitySlot : public Object {
public:
    const DataAbility* data = nullptr;
    bool locked_by_default = false;
    bool locked = true;
    UnlockSlotAction unlock_slot_action;

    bool is_locked() const { return locked_by_default && locked; }
    /// Puts the placeholder "empty" in.
    void clear();

    ZR_CLASS(ModelAbilitySlot, Object, data, locked_by_default, locked, unlock_slot_action);
};

/// A player's inventory of abilities and the three slots.
class SystemAbilities : public Object {
public:
    std::map<std::string, IntrusivePtr<ModelAbility>> models;
    std::vector<IntrusivePtr<ModelAbilitySlot>> slots;

    void initialize(ModelUser* user);

    /// Null for an ability outside the inventory, and for an index outside the slots.
    ModelAbility* find_model(const DataAbility* ability) const;
    ModelAbilitySlot* find_slot(int index) const;
    bool is_ability_selected(const DataAbility* ability) const;

    void purchase(ModelUser* user, const RequestAbilityPurchase* request);
    void consume(ModelUser* user, const RequestAbilityConsume* request);
    /// Does nothing for an ability outside the inventory.
    void add_ability(ModelUser* user, const DataAbility* ability, int count);
    void select(ModelUser* user, const RequestAbilitySelect* request);
    void unselect(ModelUser* user, const RequestAbilityUnselect* request);
    void unlock_slot(ModelUser* user, const RequestAbilityUnlockSlot* request);

    void push_change_model(ModelUser* user, ModelAbility* model);
    void push_change_slot(ModelUser* user, ModelAbilitySlot* slot, int index);

    ZR_CLASS(SystemAbilities, Object, models, slots);
};

} // namespace zr
