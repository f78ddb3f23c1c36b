/*
 * Makes two scans, one over the slots and one over the player's abilities, and needs a hit in
 * both; when no slot is idle the second scan is skipped.
 */
#include "app/client/AbilityAdvice.h"

#include "model/abilities/DataAbility.h"
#include "model/abilities/SystemAbilities.h"

#include <algorithm>

bool couldFillAbilitySlot(const zr::SystemAbilities& abilities) {
    const auto isIdle = [&](const auto& slot) {
        // A slot whose ability has a stock of 0 counts as idle, just like one for which no ability
        // is found.
        const zr::ModelAbility* held = abilities.find_model(slot->data);
        return !slot->is_locked() && (!held || held->storage_count == 0);
    };
    const auto isSpare = [&](const auto& entry) {
        return entry.second->storage_count > 0 && !abilities.is_ability_selected(entry.second->data);
    };
    return std::ranges::any_of(abilities.slots, isIdle) && std::ranges::any_of(abilities.models, isSpare);
}
