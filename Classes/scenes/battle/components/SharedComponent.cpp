/*
 * Chooses the leader anew whenever the parents change: the first unit with health left, or the
 * first parent if none has any.
 */
#include "scenes/battle/components/SharedComponent.h"

#include "scenes/battle/viewes/Unit.h"

void SharedComponent::onParentsChanged() {
    UnitComponent::onParentsChanged();
    _leader = getParents().empty() ? nullptr : &getUnit();
    for (BattleComponentContainer* parent : getParents()) {
        if (auto* member = dynamic_cast<Unit*>(parent); member && member->hasHealthLeft()) {
            _leader = member;
            return;
        }
    }
}
