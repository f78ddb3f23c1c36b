#pragma once

namespace zr {
class SystemAbilities;
}

/// Whether an unlocked slot is empty or out of charges, while an ability with charges sits in no slot.
bool couldFillAbilitySlot(const zr::SystemAbilities& abilities);
