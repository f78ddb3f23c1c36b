#pragma once

#include "scenes/battle/components/attacks/ComponentAttackTimed.h"

/// Hits every enemy within the unit's attack radius at each shot.
class ComponentAttackHelicopter : public ComponentAttackTimed {
private:
    void strike() override { blast(); }
    void onMarkerShown() override { notify(ComponentEvent::unit_appeared); }
};
