#pragma once

#include "base/IntrusivePtr.h"
#include "base/RefCounted.h"
#include "scenes/battle/components/BattleComponent.h"

class BattleController;

/// Owns components and hands each call on to them, in the order in which they were added.
class BattleComponentContainer : public BattleComponent {
public:
    BattleComponentContainer();
    ~BattleComponentContainer() override;

    void addComponent(std::shared_ptr<BattleComponent> component);

    /// A search with casts: per-frame code uses `Unit`'s cached components instead.
    template <class T>
    std::shared_ptr<T> findComponent() const {
        for (const auto& component : _components->items) {
            if (auto* found = dynamic_cast<T*>(component.get()))
                return {component, found};
        }
        return nullptr;
    }

    /// Drops the first T, which is not told: it still counts this container among its parents.
    template <class T>
    bool removeComponent() {
        const auto found = findComponent<T>();
        if (found)
            erase(*found);
        return found != nullptr;
    }

    void setBattleController(std::weak_ptr<BattleController> controller) { _battle = std::move(controller); }
    const std::weak_ptr<BattleController>& getBattleController() const { return _battle; }

    /// Also links the components that are added meanwhile.
    void link() override;
    // These reach the components held when the call begins.
    void onInit() override;
    void update(float dt) override;
    void dispatch(const ComponentEvent& event) override;

protected:
    void erase(const BattleComponent& component);

private:
    /// Never changed, only replaced: one handle keeps the list and all its components safe for a whole walk.
    struct List : engine::RefCounted {
        std::vector<std::shared_ptr<BattleComponent>> items;
    };

    template <class Call>
    void forEachComponent(const Call& call);

    IntrusivePtr<List> _components;
    std::weak_ptr<BattleController> _battle;
};
