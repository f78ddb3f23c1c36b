#pragma once

#include "scenes/battle/viewes/Unit.h"

class TurretSlotView;

/// A side's base. It knows its turret slots and decorations, which the battle model owns, to take them along when it
/// dies.
class Camp : public Unit {
public:
    void addTurretSlot(TurretSlotView* slot) { _turretSlots.push_back(slot); }
    const std::vector<TurretSlotView*>& getTurretSlots() const { return _turretSlots; }
    void addDecoration(engine::Node* node) { _decorations.push_back(node); }
    const std::vector<engine::Node*>& getDecorations() const { return _decorations; }

    void dispatch(const ComponentEvent& event) override;

private:
    void onDeath();

    std::vector<TurretSlotView*> _turretSlots;
    std::vector<engine::Node*> _decorations;
};
