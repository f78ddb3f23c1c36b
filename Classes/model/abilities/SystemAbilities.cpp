/*
 * Keeps a player's ability charges and battle slots, and reports each change. initialize must run
 * first: it fills the inventory from the records and builds the slots that the other methods
 * index. Purchases and consumption both pass through add_ability, which changes the count and
 * pushes the model; slot changes end in push_change_slot. The requests' can_execute methods do the
 * checking, so the methods here assume a valid ability, index and balance.
 */
#include "model/abilities/SystemAbilities.h"

#include "model/DataStorage.h"
#include "model/abilities/AbilityMessages.h"
#include "model/framework/Containers.h"
#include "model/framework/Saturated.h"

#include <algorithm>

namespace zr {

namespace {

// The slot starts shut because ModelAbilitySlot::locked defaults to true, and clear gives it the
// placeholder so that its data is not left null.
IntrusivePtr<ModelAbilitySlot> make_locked_slot(UnlockSlotAction opener) {
    auto slot = make_intrusive<ModelAbilitySlot>();
    slot->clear();
    slot->locked_by_default = true;
    slot->unlock_slot_action = opener;
    return slot;
}

const DataAbility* ability_in(const IntrusivePtr<ModelAbilitySlot>& slot) {
    return slot->data;
}

} // namespace

void ModelAbilitySlot::clear() {
    data = DataStorage::shared().get<DataAbility>("empty");
}

void SystemAbilities::initialize(ModelUser*) {
    for (const auto& [key, record] : DataStorage::shared().abilities) {
        // Without a model the placeholder cannot be bought, consumed or selected: find_model
        // returns null for it and the requests refuse.
        if (record.empty)
            continue;
        const auto& model = models[key] = make_intrusive<ModelAbility>();
        model->data = &record;
        model->storage_count = 1;
    }
    const auto open = make_intrusive<ModelAbilitySlot>();
    open->data = DataStorage::shared().get<DataAbility>("ability_dynamite");
    open->locked = false;
    // The order fixes the indexes that requests use: 0 is open from the start, 1 opens by ads and
    // 2 by gems.
    slots = {open, make_locked_slot(UnlockSlotAction::ads), make_locked_slot(UnlockSlotAction::gems)};
}

ModelAbility* SystemAbilities::find_model(const DataAbility* ability) const {
    return value_or(models, ability->name).get();
}

ModelAbilitySlot* SystemAbilities::find_slot(int index) const {
    return entry_or(slots, index).get();
}

bool SystemAbilities::is_ability_selected(const DataAbility* ability) const {
    // Compares record addresses, not names, so the pointer must be the one held by the shared
    // storage.
    return std::ranges::count(slots, ability, ability_in) > 0;
}

void SystemAbilities::purchase(ModelUser* user, const RequestAbilityPurchase* request) {
    user->system_resources->sub_resource(user, Resource::gold, request->data->cost);
    add_ability(user, request->data, 1);
}

void SystemAbilities::consume(ModelUser* user, const RequestAbilityConsume* request) {
    // Raised before add_ability so that the model already has both new counts when it is pushed.
    // With 3 charges and 4 uses it goes out as 2 and 5. The use count is never lowered here, and
    // AchievementTypeAbilitiesConsumed measures it. An ability without a model makes at throw
    // std::out_of_range.
    ++models.at(request->data->name)->consume_count;
    add_ability(user, request->data, -1);
}

void SystemAbilities::add_ability(ModelUser* user, const DataAbility* ability, int count) {
    if (ModelAbility* model = find_model(ability)) {
        model->storage_count = saturated_sum(model->storage_count, count);
        push_change_model(user, model);
    }
}

void SystemAbilities::select(ModelUser* user, const RequestAbilitySelect* request) {
    // Throws std::out_of_range for a bad index, unlike find_slot, which returns null.
    ModelAbilitySlot* slot = slots.at(request->slot_index).get();
    slot->data = request->data;
    push_change_slot(user, slot, request->slot_index);
}

void SystemAbilities::unselect(ModelUser* user, const RequestAbilityUnselect* request) {
    const auto slot = std::ranges::find(slots, request->data, ability_in);
    if (slot == slots.end())
        return;
    (*slot)->clear();
    // The distance from the start is the slot's index: a match in the second slot gives 1.
    push_change_slot(user, slot->get(), static_cast<int>(slot - slots.begin()));
}

void SystemAbilities::unlock_slot(ModelUser* user, const RequestAbilityUnlockSlot* request) {
    ModelAbilitySlot* slot = slots.at(request->slot_index).get();
    // Each opener has its own side effect: gems are spent, while an ad raises the counter that
    // achievements watch.
    if (slot->unlock_slot_action == UnlockSlotAction::gems)
        user->system_resources->sub_resource(user, Resource::gems, game_params().unlock_ability_slot_cost);
    else
        user->system_achievements->inc_task_int(user, AchievementTask::count_watch_ads);
    // locked_by_default stays true, so setting locked again is enough to shut the slot after the
    // battle.
    slot->locked = false;
    push_change_slot(user, slot, request->slot_index);
}

void SystemAbilities::push_change_model(ModelUser* user, ModelAbility* model) {
    user->push_new<ResponseChangedAbility>().model = model;
}

void SystemAbilities::push_change_slot(ModelUser* user, ModelAbilitySlot* slot, int index) {
    auto& answer = user->push_new<ResponseChangedAbilitySlot>();
    answer.slot_index = index;
    answer.model = slot;
}

} // namespace zr
