/*
 * Maps the names of component classes to builders, so that a component can be made from a name
 * known only at run time. onCreate books the classes, and build then looks a name up and hands the
 * work to its builder. A name has to be booked before it is built, and can be booked only once.
 */
#include "scenes/battle/components/ComponentsFactory.h"

#include "core/runtime/Exception.h"
#include "scenes/battle/components/ComponentBarracks.h"
#include "scenes/battle/components/ComponentCaptured.h"
#include "scenes/battle/components/ComponentConstruction.h"
#include "scenes/battle/components/ComponentController.h"
#include "scenes/battle/components/ComponentGeneratorEnergy.h"
#include "scenes/battle/components/ComponentHealth.h"
#include "scenes/battle/components/ComponentHealthIndicator.h"
#include "scenes/battle/components/ComponentMove.h"
#include "scenes/battle/components/ComponentRadar.h"
#include "scenes/battle/components/ComponentSafeJump.h"
#include "scenes/battle/components/ComponentShield.h"
#include "scenes/battle/components/ComponentSide.h"
#include "scenes/battle/components/ComponentSquad.h"
#include "scenes/battle/components/ComponentTargetable.h"
#include "scenes/battle/components/animation/ComponentAnimationBarracks.h"
#include "scenes/battle/components/animation/ComponentAnimationControllerActions.h"
#include "scenes/battle/components/animation/ComponentAnimationControllerSpine12Dir.h"
#include "scenes/battle/components/animation/ComponentAnimationControllerSpine4Dir.h"
#include "scenes/battle/components/animation/ComponentAnimationControllerSpine6Dir.h"
#include "scenes/battle/components/animation/ComponentAnimationControllerSpine8Dir.h"
#include "scenes/battle/components/attacks/ComponentAttackAirstrike.h"
#include "scenes/battle/components/attacks/ComponentAttackHelicopter.h"
#include "scenes/battle/components/attacks/ComponentAttackHeroCommander.h"
#include "scenes/battle/components/attacks/ComponentAttackHeroElizabeth.h"
#include "scenes/battle/components/attacks/ComponentAttackHeroGregory.h"
#include "scenes/battle/components/attacks/ComponentAttackMassive.h"
#include "scenes/battle/components/attacks/ComponentAttackMine.h"
#include "scenes/battle/components/attacks/ComponentAttackTesla.h"

void ComponentsFactory::onCreate() {
// #Class turns the class name itself into the key, so ComponentMove is found as "ComponentMove".
// Renaming a class therefore changes the name that build accepts, and data that uses the old one
// has to change with it. A new component needs a line here and its full definition in reach.
#define BOOK(Class) book<Class>(#Class)
    BOOK(ComponentAnimationBarracks);
    BOOK(ComponentAnimationControllerActions);
    // This class and ComponentAttack have no include of their own above; their definitions arrive
    // through other headers, so dropping one of those can break these lines.
    BOOK(ComponentAnimationControllerSpine);
    BOOK(ComponentAnimationControllerSpine12Dir);
    BOOK(ComponentAnimationControllerSpine4Dir);
    BOOK(ComponentAnimationControllerSpine6Dir);
    BOOK(ComponentAnimationControllerSpine8Dir);
    BOOK(ComponentAttack);
    BOOK(ComponentAttackAirstrike);
    BOOK(ComponentAttackHelicopter);
    BOOK(ComponentAttackHeroCommander);
    BOOK(ComponentAttackHeroElizabeth);
    BOOK(ComponentAttackHeroGregory);
    BOOK(ComponentAttackMassive);
    BOOK(ComponentAttackMine);
    BOOK(ComponentAttackTesla);
    BOOK(ComponentBarracks);
    BOOK(ComponentCaptured);
    BOOK(ComponentConstruction);
    BOOK(ComponentController);
    BOOK(ComponentGeneratorEnergy);
    BOOK(ComponentHealth);
    BOOK(ComponentHealthIndicator);
    BOOK(ComponentMove);
    BOOK(ComponentRadar);
    BOOK(ComponentSafeJump);
    BOOK(ComponentShield);
    BOOK(ComponentSide);
    BOOK(ComponentSquad);
    BOOK(ComponentTargetable);
#undef BOOK
}

// Takes ownership of the builder.
void ComponentsFactory::add(const std::string& key, std::unique_ptr<IObject> builder) {
    // Without this check emplace would silently keep the first builder and discard the second.
    ASSERT(_objects.find(key) == _objects.end());
    _objects.emplace(key, std::move(builder));
}

std::shared_ptr<BattleComponent> ComponentsFactory::build(std::string_view name) const {
    // The name is looked up as a string_view, so the container has to allow searching by a type
    // other than its key. The match is exact, including case.
    const auto found = _objects.find(name);
    const bool isreg = found != _objects.end();
    // For an unknown name the iterator is the end of the container and must not be dereferenced
    // below.
    ASSERT(isreg);
    return found->second->build();
}

// The names are copies in the container's own order, so the list stays valid whatever happens to
// the factory.
std::vector<std::string> ComponentsFactory::getNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : _objects)
        names.push_back(name);
    return names;
}
