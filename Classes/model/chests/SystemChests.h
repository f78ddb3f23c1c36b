#pragma once

#include "model/chests/DataChest.h"

namespace zr {

class ModelUser;
class RequestBoostChest;
class RequestFastOpenChest;
class RequestOpenChest;
class RequestOpenChestFree;
class RequestRunOpeninigChest;

/// A place where a won chest waits and is opened.
class ChestSlot : public Object {
public:
    const DataChest* data = nullptr;
    /// 0 until the opening starts.
    int time_start_open = 0;

    bool has_chest() const { return data && data->name != "empty"; }
    bool is_process() const { return time_start_open > 0; }
    int get_time_left(int now) const;
    /// Puts a chest in, unopened.
    void put(const DataChest* chest);
    void clear();

    ZR_CLASS(ChestSlot, Object, data, time_start_open);
};

class ChestSlotFree : public Object {
public:
    const DataChest* data = nullptr;
    int time_to_obtain = 0;

    int get_time_left(int now) const;

    ZR_CLASS(ChestSlotFree, Object, data, time_to_obtain);
};

/// A player's chest slots, of which one opens at a time, and the free chest.
class SystemChests : public Object {
public:
    static constexpr int kNoSlot = -1;

    std::vector<IntrusivePtr<ChestSlot>> slots;
    IntrusivePtr<ChestSlotFree> chest_free;
    /// How many chests of `DataParams::chests_sequence` the player has had.
    int chest_sequence_index = 0;

    void initialize(ModelUser* user, int now);
    void initialize_chest_free(int now);
    void reset_free_chest(int now);

    /// Null for an index outside the slots.
    ChestSlot* find_slot(int index) const;
    /// The first one, or `kNoSlot`.
    int find_empty_slot() const;
    bool is_any_opening(int now) const;
    /// The gems that finish the slot now.
    int get_cost_boost(const ModelUser* user, int index, int now) const;

    /// Gives the slot that took the chest. With every slot full the chest is lost.
    int add_chest(ModelUser* user, const DataChest* chest);
    void unlock_chest(ModelUser* user, const RequestRunOpeninigChest* request);
    void reward(ModelUser* user, const DataChest* chest, int now);
    void open_chest(ModelUser* user, const RequestOpenChest* request);
    void open_free_chest(ModelUser* user, const RequestOpenChestFree* request);
    void paid_open_chest(ModelUser* user, int index, int now);
    void boost_chest(ModelUser* user, const RequestBoostChest* request);
    void instant_open_chest(ModelUser* user, const RequestFastOpenChest* request);
    void remove_chest(ModelUser* user, int index);
    void push_slot_changes(ModelUser* user, int index);

    ZR_CLASS(SystemChests, Object, slots, chest_free, chest_sequence_index);
};

} // namespace zr
