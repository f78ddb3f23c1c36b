/*
 * Keeps a component's links to the containers that hold it, and sends its events up through them.
 * The links are raw pointers and own nothing.
 */
#include "scenes/battle/components/BattleComponent.h"

#include "core/runtime/Exception.h"
#include "scenes/battle/components/BattleComponentContainer.h"

#include <algorithm>

int ComponentsCounter = 0;

void BattleComponent::addParentContainer(BattleComponentContainer* container) {
    _parents.push_back(container);
    onParentsChanged();
}

// A container that is not listed is ignored, without a call of `onParentsChanged`. If it is listed
// twice, one entry goes.
void BattleComponent::removeParentContainer(BattleComponentContainer* container) {
    const auto found = std::ranges::find(_parents, container);
    if (found == _parents.end())
        return;
    _parents.erase(found);
    onParentsChanged();
}

const BattleComponentContainer* BattleComponent::getParentContainer() const {
    ASSERT(_parents.size() == 1);
    return _parents.front();
}

void BattleComponent::notify(const ComponentEvent& event) {
    // By index: a handler may change the squad.
    for (std::size_t i = 0; i < _parents.size(); ++i)
        _parents[i]->dispatch(event);
}
