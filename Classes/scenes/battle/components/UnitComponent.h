#pragma once

#include "model/battle/Side.h"
#include "model/technologies/UpgradedTechnologyParameter.h"
#include "scenes/battle/components/BattleComponent.h"

namespace zr {
class DataUnit;
}

class BattleController;

/// A component whose container is a `Unit`. Siblings die together, so it reaches them through the unit's cache.
class UnitComponent : public BattleComponent {
public:
    /// The first parent; a range error without one.
    Unit& getUnit() const { return _unit ? *_unit : noUnit(); }

    void onParentsChanged() override;

protected:
    using Parameter = zr::UpgradedTechnologyParameter;

    /// Empty once the battle is gone.
    std::shared_ptr<BattleController> lockBattle() const;
    const zr::DataUnit& record() const;
    /// The side that the unit was made for, whoever holds it now.
    Side ownSide() const;
    /// The record's value with the side's upgrades.
    float parameter(Parameter which) const;
    /// The same for one that is kept in percent, as a fraction.
    float chance(Parameter which) const;
    /// Whether the unit has no construction left to wait for.
    bool isBuilt() const;

    /// A chance of 0 takes no draw.
    static bool happens(float chance);

private:
    [[noreturn]] static Unit& noUnit();

    Unit* _unit = nullptr;
};
