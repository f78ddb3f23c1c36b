#pragma once

#include "model/player/ModelUser.h"

// Whether what the server sent has every part that the screens read without a test.

bool isWhole(const zr::ModelUser* user);
bool isWhole(const zr::ModelUnit* card);
bool isWhole(const zr::ModelTechnology* technology);
bool isWhole(const zr::ModelAchievement* achievement);
bool isWhole(const zr::ModelAbility* ability);
bool isWhole(const zr::ModelAbilitySlot* slot);
bool isWhole(const zr::ChestSlot* slot);
bool isWhole(const zr::ChestSlotFree* slot);

/// Gives a whole player an entry for each currency, ability, hero, technology and achievement that it lacks, as an
/// account does that is older than the record.
void addMissingEntries(zr::ModelUser& user);
