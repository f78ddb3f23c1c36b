/*
 * Checks and starts the player's ability actions. Each can_execute reads the user's state and
 * changes nothing; the matching execute passes that verdict to run_rule, along with an error text
 * and a lambda that calls SystemAbilities. The methods behind the lambdas index models and slots
 * directly and do not repeat these checks, so a condition dropped here is not caught later.
 */
#include "model/abilities/AbilityMessages.h"

#include "model/framework/Definition.h"

namespace zr {

namespace {

// False in three cases: no model for the ability, which includes the placeholder "empty", a count
// of 0, or a negative count.
bool has_charge(const SystemAbilities& abilities, const DataAbility* ability) {
    const ModelAbility* model = abilities.find_model(ability);
    return model && model->storage_count > 0;
}

} // namespace

bool RequestAbilityPurchase::can_execute() const {
    const ModelUser* user = read_user();
    // The model has to exist because add_ability skips an ability without one: the gold would be
    // taken and no charge given.
    return user->system_abilities->find_model(data) && user->system_resources->has_resource(Resource::gold, data->cost);
}

IntrusivePtr<CommandBase> RequestAbilityPurchase::execute() {
    return run_rule(can_execute(), "Cannot purchase item",
                    [this](ModelUser* user) { user->system_abilities->purchase(user, this); });
}

bool RequestAbilityConsume::can_execute() const {
    const SystemAbilities& abilities = *read_user()->system_abilities;
    // Both tests are needed, since consume leaves the ability in its slot even when the last
    // charge is gone.
    return abilities.is_ability_selected(data) && has_charge(abilities, data);
}

IntrusivePtr<CommandBase> RequestAbilityConsume::execute() {
    return run_rule(can_execute(), "Cannot consume item",
                    [this](ModelUser* user) { user->system_abilities->consume(user, this); });
}

bool RequestAbilitySelect::can_execute() const {
    const SystemAbilities& abilities = *read_user()->system_abilities;
    const ModelAbilitySlot* slot = abilities.find_slot(slot_index);
    // The null test comes first because find_slot gives null for an index outside the slots. The
    // charge test also turns away the placeholder, so a slot is emptied through
    // RequestAbilityUnselect instead.
    return slot && !slot->locked && has_charge(abilities, data);
}

IntrusivePtr<CommandBase> RequestAbilitySelect::execute() {
    return run_rule(can_execute(), "Cannot select item",
                    [this](ModelUser* user) { user->system_abilities->select(user, this); });
}

bool RequestAbilityUnselect::can_execute() const {
    // No charge is asked for, so an ability that has run out can still be taken out of its slot.
    return read_user()->system_abilities->is_ability_selected(data);
}

IntrusivePtr<CommandBase> RequestAbilityUnselect::execute() {
    return run_rule(can_execute(), "Cannot unselect item",
                    [this](ModelUser* user) { user->system_abilities->unselect(user, this); });
}

bool RequestAbilityUnlockSlot::can_execute() const {
    const ModelUser* user = read_user();
    const ModelAbilitySlot* slot = user->system_abilities->find_slot(slot_index);
    // Refusing a slot that is already open keeps the player from paying gems for it twice.
    if (!slot || !slot->locked)
        return false;
    // Only a gems slot has a price to cover; for the other opener there is no balance to compare.
    return slot->unlock_slot_action != UnlockSlotAction::gems ||
           user->system_resources->has_resource(Resource::gems, game_params().unlock_ability_slot_cost);
}

IntrusivePtr<CommandBase> RequestAbilityUnlockSlot::execute() {
    return run_rule(can_execute(), "Cannot unlock slot",
                    [this](ModelUser* user) { user->system_abilities->unlock_slot(user, this); });
}

ZR_DEFINE_CLASSES(register_ability_rules, ModelAbility, ModelAbilitySlot, SystemAbilities, RequestAbilityPurchase,
                  RequestAbilityConsume, RequestAbilitySelect, RequestAbilityUnselect, RequestAbilityUnlockSlot,
                  ResponseChangedAbility, ResponseChangedAbilitySlot);

} // namespace zr
