/*
 * Takes a camp's turret slots and decorations down when a unit_death event reaches it, after Unit
 * has handled that event.
 */
#include "scenes/battle/viewes/Camp.h"

#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/viewes/TurretSlotView.h"

void Camp::dispatch(const ComponentEvent& event) {
    Unit::dispatch(event);
    if (event.type == ComponentEvent::unit_death)
        onDeath();
}

void Camp::onDeath() {
    // Emptying the list first means that a second death event finds nothing left to do.
    for (TurretSlotView* slot : std::exchange(_turretSlots, {}))
        slot->death();
    const auto battle = getBattleController().lock();
    // Held by handle: the model may have the only other one.
    for (const IntrusivePtr<engine::Node> decoration : std::exchange(_decorations, {})) {
        // Without a battle the decorations still leave the scene.
        if (battle)
            battle->removeDecorationFromModel(decoration.get());
        decoration->removeFromParent();
    }
}
