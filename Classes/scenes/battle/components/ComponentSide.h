#pragma once

#include "scenes/battle/components/UnitComponent.h"

/// The side that a unit was made for.
class ComponentSide : public UnitComponent {
public:
    Side getSide() const { return _side; }
    void setSide(Side side) { _side = side; }

private:
    Side _side = Side::neutral;
};
