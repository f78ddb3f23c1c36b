#pragma once

#include "scenes/battle/components/UnitComponent.h"

/// The unit's record in the game data.
class ComponentData : public UnitComponent {
public:
    explicit ComponentData(const zr::DataUnit* data);

    const zr::DataUnit* getData() const { return _data; }

private:
    const zr::DataUnit* _data;
};
