/*
 * Keeps a player's chests from arrival to opening. A chest is put into a vacant slot, gets a start
 * time when unlocked, and on opening is rewarded and replaced by the "empty" record; the free
 * chest keeps its record and has its timer reset instead. Most of the actions trust that the
 * request's can_execute has passed and don't repeat its checks. Changes to slots are pushed to the
 * user as answers, which share the slot objects.
 */
#include "model/chests/SystemChests.h"

#include "model/DataStorage.h"
#include "model/chests/ChestMessages.h"
#include "model/framework/Containers.h"
#include "model/framework/Saturated.h"
#include "model/resources/ResourceMessages.h"
#include "model/rewards/RewardAcceptor.h"

#include <algorithm>

namespace zr {

// With a start at 1000 and a duration of 3600, the time left is 2600 at 2000, and 0 at 5000, where
// the sum is -400. The sum is made in 64 bits so that large times can't overflow an int.
int ChestSlot::get_time_left(int now) const {
    // An answer from the server may carry any time.
    return std::max(
        0, saturated_sum(static_cast<std::int64_t>(time_start_open) + data->open_diration, -std::int64_t{now}));
}

void ChestSlot::put(const DataChest* chest) {
    data = chest;
    // Without this a new chest would inherit the timer of the one before it.
    time_start_open = 0;
}

// A vacant slot points to a real record, not to null, so its duration can still be read.
void ChestSlot::clear() {
    put(DataStorage::shared().get<DataChest>("empty"));
}

int ChestSlotFree::get_time_left(int now) const {
    return std::max(0, saturated_sum(time_to_obtain, -std::int64_t{now}));
}

void SystemChests::initialize(ModelUser*, int now) {
    // Slots are appended, so this expects an empty list; a second call would add another set.
    for (int index = 0; index < game_params().chest_slots_count; ++index)
        slots.emplace_back(make_intrusive<ChestSlot>())->clear();
    initialize_chest_free(now);
}

void SystemChests::initialize_chest_free(int now) {
    chest_free = make_intrusive<ChestSlotFree>();
    chest_free->data = DataStorage::shared().get<DataChest>("free");
    reset_free_chest(now);
}

void SystemChests::reset_free_chest(int now) {
    // This is a point in time, not a duration; get_time_left subtracts the current time from it.
    chest_free->time_to_obtain = now + game_params().chest_freechest_cooldown;
}

ChestSlot* SystemChests::find_slot(int index) const {
    return entry_or(slots, index).get();
}

int SystemChests::find_empty_slot() const {
    const auto slot = std::ranges::find_if(slots, [](const auto& each) { return !each->has_chest(); });
    return slot == slots.end() ? kNoSlot : static_cast<int>(slot - slots.begin());
}

bool SystemChests::is_any_opening(int now) const {
    return std::ranges::any_of(slots,
                               [now](const auto& slot) { return slot->is_process() && slot->get_time_left(now) > 0; });
}

// A started chest is priced by the time it has left, an unstarted one by its whole duration.
// Throws std::out_of_range for an index outside the slots.
int SystemChests::get_cost_boost(const ModelUser*, int index, int now) const {
    const ChestSlot& slot = *slots.at(index);
    return ModelUser::get_cost_of_boost(slot.is_process() ? slot.get_time_left(now) : slot.data->open_diration);
}

int SystemChests::add_chest(ModelUser* user, const DataChest* chest) {
    const int index = find_empty_slot();
    if (index != kNoSlot) {
        slots[index]->put(chest);
        push_slot_changes(user, index);
    }
    return index;
}

void SystemChests::unlock_chest(ModelUser* user, const RequestRunOpeninigChest* request) {
    slots.at(request->slot_index)->time_start_open = request->request_time;
    push_slot_changes(user, request->slot_index);
}

// Grants the chest's rewards, pushes the resulting changes and counts the chest towards the
// achievement. It leaves the slot alone, so the caller must clear or reset it.
void SystemChests::reward(ModelUser* user, const DataChest* chest, int now) {
    RewardAcceptor acceptor;
    acceptor.initialize(user, chest, now);
    acceptor.set_earned(ResponseResourceSource::CHEST, chest->name);
    acceptor.grant(chest->rewards);
    user->push_change(acceptor.get_changes());
    user->system_achievements->inc_task_int(user, AchievementTask::count_opened_chest);
}

void SystemChests::open_chest(ModelUser* user, const RequestOpenChest* request) {
    // The reward comes first, since removing the chest replaces the slot's record with "empty".
    reward(user, slots.at(request->slot_index)->data, request->request_time);
    remove_chest(user, request->slot_index);
}

void SystemChests::open_free_chest(ModelUser* user, const RequestOpenChestFree* request) {
    reward(user, chest_free->data, request->request_time);
    // The next wait counts from this request, not from the moment the chest became ready.
    reset_free_chest(request->request_time);
    user->push_new<ResponseChestFreeSlotChanged>().slot = chest_free;
}

// The price and the reward both depend on what the slot holds, so the slot is cleared last.
void SystemChests::paid_open_chest(ModelUser* user, int index, int now) {
    user->system_resources->sub_resource(user, Resource::gems, get_cost_boost(user, index, now));
    reward(user, slots.at(index)->data, now);
    remove_chest(user, index);
}

void SystemChests::boost_chest(ModelUser* user, const RequestBoostChest* request) {
    paid_open_chest(user, request->slot_index, request->request_time);
}

void SystemChests::instant_open_chest(ModelUser* user, const RequestFastOpenChest* request) {
    paid_open_chest(user, request->slot_index, request->request_time);
}

void SystemChests::remove_chest(ModelUser* user, int index) {
    slots.at(index)->clear();
    push_slot_changes(user, index);
}

void SystemChests::push_slot_changes(ModelUser* user, int index) {
    auto& answer = user->push_new<ResponseChestSlotChanged>();
    answer.slot_index = index;
    answer.slot = slots.at(index);
}

} // namespace zr
