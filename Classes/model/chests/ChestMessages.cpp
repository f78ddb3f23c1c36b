/*
 * Decides whether a player may start, collect, speed up or buy open a chest, and hands the
 * permitted action to SystemChests. The checks read the player's state and change nothing; each
 * execute passes its check's outcome to run_rule with the change to make. Times are compared with
 * the request's own request_time.
 */
#include "model/chests/ChestMessages.h"

#include "model/framework/Definition.h"

namespace zr {

namespace {

// Shared by the two gem requests, which differ in `started`. The slot is tested before the price
// is asked, because get_cost_boost throws for an index outside the slots.
bool can_pay_to_open(const Request& request, int index, bool started) {
    const ModelUser* user = request.read_user();
    const SystemChests& chests = *user->system_chests;
    const ChestSlot* slot = chests.find_slot(index);
    return slot && slot->has_chest() && slot->is_process() == started &&
           user->system_resources->has_resource(Resource::gems,
                                                chests.get_cost_boost(user, index, request.request_time));
}

} // namespace

bool RequestRunOpeninigChest::can_execute() const {
    const SystemChests& chests = *read_user()->system_chests;
    const ChestSlot* slot = chests.find_slot(slot_index);
    // A chest whose time has run out no longer counts as opening, so it doesn't block the start of
    // another while it waits to be collected.
    return slot && slot->has_chest() && !chests.is_any_opening(request_time);
}

IntrusivePtr<CommandBase> RequestRunOpeninigChest::execute() {
    return run_rule(can_execute(), "", [this](ModelUser* user) { user->system_chests->unlock_chest(user, this); });
}

bool RequestOpenChest::can_execute() const {
    const ChestSlot* slot = read_user()->system_chests->find_slot(slot_index);
    // is_process must be asked too: an unstarted chest has a start time of 0, so with a duration
    // of 3600 and a request time of 1000000 its time left would also be 0.
    return slot && slot->is_process() && slot->get_time_left(request_time) == 0;
}

IntrusivePtr<CommandBase> RequestOpenChest::execute() {
    return run_rule(can_execute(), "", [this](ModelUser* user) { user->system_chests->open_chest(user, this); });
}

bool RequestFastOpenChest::can_execute() const {
    return can_pay_to_open(*this, slot_index, false);
}

IntrusivePtr<CommandBase> RequestFastOpenChest::execute() {
    return run_rule(can_execute(), "",
                    [this](ModelUser* user) { user->system_chests->instant_open_chest(user, this); });
}

bool RequestBoostChest::can_execute() const {
    return can_pay_to_open(*this, slot_index, true);
}

IntrusivePtr<CommandBase> RequestBoostChest::execute() {
    return run_rule(can_execute(), "", [this](ModelUser* user) { user->system_chests->boost_chest(user, this); });
}

bool RequestOpenChestFree::can_execute() const {
    return read_user()->system_chests->chest_free->get_time_left(request_time) == 0;
}

IntrusivePtr<CommandBase> RequestOpenChestFree::execute() {
    return run_rule(can_execute(), "", [this](ModelUser* user) { user->system_chests->open_free_chest(user, this); });
}

// The slots and SystemChests are registered here along with the messages that act on them.
ZR_DEFINE_CLASSES(register_chest_rules, ChestSlot, ChestSlotFree, SystemChests, RequestRunOpeninigChest,
                  RequestOpenChest, RequestFastOpenChest, RequestBoostChest, RequestOpenChestFree,
                  RequestAddChestForRewardedVideo, ResponseChestSlotChanged, ResponseChestFreeSlotChanged);

} // namespace zr
