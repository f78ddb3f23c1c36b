/*
 * Gives components short ways to their unit, its record and its upgraded parameters. The unit
 * pointer is refreshed from the first parent whenever the parents change, and the accessors go
 * through getUnit, which throws while there is none.
 */
#include "scenes/battle/components/UnitComponent.h"

#include "core/runtime/Random.h"
#include "scenes/battle/UnitParametersCache.h"
#include "scenes/battle/components/ComponentConstruction.h"
#include "scenes/battle/viewes/Unit.h"

#include <stdexcept>

void UnitComponent::onParentsChanged() {
    // A first parent that is not a Unit also leaves null here, so getUnit throws then too.
    _unit = getParents().empty() ? nullptr : dynamic_cast<Unit*>(getParents().front());
}

Unit& UnitComponent::noUnit() {
    throw std::out_of_range("the component belongs to no unit");
}

std::shared_ptr<BattleController> UnitComponent::lockBattle() const {
    return getUnit().getBattleController().lock();
}

const zr::DataUnit& UnitComponent::record() const {
    return *getUnit().getData();
}

Side UnitComponent::ownSide() const {
    return getUnit().getComponentSide()->getSide();
}

float UnitComponent::parameter(Parameter which) const {
    return UnitParametersCache::shared().get(ownSide(), &record(), which);
}

float UnitComponent::chance(Parameter which) const {
    // A parameter of 25 becomes 0.25.
    return parameter(which) / 100;
}

bool UnitComponent::isBuilt() const {
    const auto& construction = getUnit().getComponentConstruction();
    return !construction || construction->isDone();
}

bool UnitComponent::happens(float chance) {
    // Without the first test, a draw of exactly 0 would pass for a chance of 0.
    return chance > 0 && Random::unit() <= chance;
}
