#pragma once

#include "scenes/battle/components/ComponentEvent.h"

#include <vector>

namespace pugi {
class xml_node;
}

class BattleComponentContainer;

/// How many components exist; the battle logs it to show leaks.
extern int ComponentsCounter;

/// One aspect of a battle entity's behaviour. It reads its element, is added to a container, is linked to its siblings,
/// is initialised, and from then on gets every frame and every event of that container.
class BattleComponent {
public:
    using Parents = std::vector<BattleComponentContainer*>;

    BattleComponent() { ++ComponentsCounter; }
    BattleComponent(const BattleComponent&) = delete;
    BattleComponent& operator=(const BattleComponent&) = delete;
    virtual ~BattleComponent() { --ComponentsCounter; }

    virtual void loadXml(const pugi::xml_node& /*element*/) {}
    virtual void link() {}
    virtual void onInit() {}
    virtual void update(float /*dt*/) {}
    virtual void dispatch(const ComponentEvent& /*event*/) {}
    virtual void onParentsChanged() {}

    void addParentContainer(BattleComponentContainer* container);
    void removeParentContainer(BattleComponentContainer* container);
    /// More than one only for what a squad shares.
    const Parents& getParents() const { return _parents; }
    BattleComponentContainer* getParentContainer() { return _parents.at(0); }
    /// Asserts that there is exactly one.
    const BattleComponentContainer* getParentContainer() const;

    /// Hands the event to every parent, and so to all their components, this one included.
    void notify(const ComponentEvent& event);

private:
    Parents _parents;
};
