/*
 * Passes linking, initialisation, frames and events on to the components held. Adding or erasing
 * builds a new list and swaps it in, so a component may do either in the middle of a walk.
 */
#include "scenes/battle/components/BattleComponentContainer.h"

#include <algorithm>

BattleComponentContainer::BattleComponentContainer() : _components(make_intrusive<List>()) {}

BattleComponentContainer::~BattleComponentContainer() {
    forEachComponent([this](BattleComponent& component) { component.removeParentContainer(this); });
}

template <class Call>
void BattleComponentContainer::forEachComponent(const Call& call) {
    // If a call swaps `_components`, this handle keeps the old list alive: a component added
    // meanwhile waits for the next walk, and one erased is still called in this one.
    const IntrusivePtr<List> list = _components;
    for (const auto& component : list->items)
        call(*component);
}

void BattleComponentContainer::addComponent(std::shared_ptr<BattleComponent> component) {
    auto longer = make_intrusive<List>();
    longer->items.reserve(_components->items.size() + 1);
    longer->items = _components->items;
    BattleComponent& added = *longer->items.emplace_back(std::move(component));
    _components = std::move(longer);
    // Comes after the swap, so that `onParentsChanged` already finds the component in the list.
    added.addParentContainer(this);
}

void BattleComponentContainer::erase(const BattleComponent& component) {
    auto shorter = make_intrusive<List>();
    shorter->items = _components->items;
    std::erase_if(shorter->items, [&](const auto& held) { return held.get() == &component; });
    _components = std::move(shorter);
}

void BattleComponentContainer::link() {
    // The size is read anew at each step to reach late additions, and the copied pointer keeps the
    // component alive should its own `link` replace the list.
    for (std::size_t i = 0; i < _components->items.size(); ++i) {
        const auto component = _components->items[i];
        component->link();
    }
}

void BattleComponentContainer::onInit() {
    forEachComponent([](BattleComponent& component) { component.onInit(); });
}

void BattleComponentContainer::update(float dt) {
    forEachComponent([dt](BattleComponent& component) { component.update(dt); });
}

void BattleComponentContainer::dispatch(const ComponentEvent& event) {
    forEachComponent([&](BattleComponent& component) { component.dispatch(event); });
}
